import QtQuick

// Attaches a layer effect to `target` only while `active`; otherwise the target has no layer.
QtObject {
    id: _layerEffect

    property bool active: Theme.isEnabledEffects
    required property Component effect
    required property Item target

    readonly property Binding effectBinding: Binding {
        target: _layerEffect.target
        property: "layer.effect"
        value: _layerEffect.effect
        when: _layerEffect.active
    }

    readonly property Binding enabledBinding: Binding {
        target: _layerEffect.target
        property: "layer.enabled"
        value: true
        when: _layerEffect.active
    }
}
