import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 200
    height: 200

    property int effectsCreated: 0

    Component {
        id: _effect
        Item {
            Component.onCompleted: _root.effectsCreated++
        }
    }

    Component {
        id: _targetComponent
        Rectangle {
            id: _target
            width: 40
            height: 40
            color: "red"
            property alias lazy: _lazy
            LazyLayerEffect {
                id: _lazy
                target: _target
                effect: _effect
            }
        }
    }

    TestCase {
        name: "LazyLayerEffect"
        when: windowShown

        function init() {
            effectsCreated = 0
        }

        function cleanup() {
            Theme.isEnabledEffects = false
        }

        function test_followsTheme_data() {
            return [
                { tag: "effects off", effects: false },
                { tag: "effects on", effects: true }
            ]
        }

        function test_followsTheme(data) {
            Theme.isEnabledEffects = data.effects
            const target = createTemporaryObject(_targetComponent, _root)
            compare(target.lazy.active, data.effects)
            compare(target.layer.enabled, data.effects)
            compare(target.layer.effect, data.effects ? _effect : null)
            compare(effectsCreated, data.effects ? 1 : 0)
        }

        function test_switchAtRunTime() {
            const target = createTemporaryObject(_targetComponent, _root)
            compare(target.layer.enabled, false)
            compare(effectsCreated, 0)
            Theme.isEnabledEffects = true
            compare(target.layer.enabled, true)
            compare(target.layer.effect, _effect)
            compare(effectsCreated, 1)
            Theme.isEnabledEffects = false
            compare(target.layer.enabled, false)
            compare(target.layer.effect, null)
            Theme.isEnabledEffects = true
            compare(target.layer.effect, _effect)
            compare(effectsCreated, 2)
        }

        function test_ownActiveRule_data() {
            return [
                { tag: "effects off", effects: false },
                { tag: "effects on", effects: true }
            ]
        }

        function test_ownActiveRule(data) {
            Theme.isEnabledEffects = data.effects
            const target = createTemporaryObject(_targetComponent, _root)
            target.lazy.active = Qt.binding(() => target.width > 50 && Theme.isEnabledEffects)
            compare(target.layer.enabled, false)
            target.width = 60
            compare(target.layer.enabled, data.effects)
            // With effects on, the default rule attached it once at creation already.
            compare(effectsCreated, data.effects ? 2 : 0)
        }

        function test_restoresPreviousValues() {
            const target = createTemporaryObject(_targetComponent, _root)
            target.layer.smooth = true
            target.layer.enabled = Qt.binding(() => target.width > 100)
            target.lazy.active = true
            compare(target.layer.enabled, true)
            target.lazy.active = false
            compare(target.layer.enabled, false)
            target.width = 120
            compare(target.layer.enabled, true, "the target's own binding is restored")
            compare(target.layer.effect, null)
        }
    }
}
