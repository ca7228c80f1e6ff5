import QtQuick
import QtQuick.Controls.Basic
import QtTest
import kx3UiKit

Rectangle {
    id: _root
    width: 600
    height: 400
    color: "#000000"

    Component {
        id: _radioComponent
        KXRadioButton {
            x: 20
            y: 20
            width: 200
            height: 40
            text: "Рубли"
        }
    }

    // Two options under one parent, auto-exclusive by default, checked by the host's mode.
    Component {
        id: _pairComponent
        Item {
            property alias first: _first
            property alias second: _second
            property int mode: 0
            x: 20
            y: 100
            width: 400
            height: 40
            KXRadioButton {
                id: _first
                width: 180
                height: 40
                text: "₽"
                checked: parent.mode === 0
            }
            KXRadioButton {
                id: _second
                x: 200
                width: 180
                height: 40
                text: "%"
                checked: parent.mode === 1
            }
        }
    }

    SignalSpy {
        id: _clickedSpy
        signalName: "clicked"
    }

    SignalSpy {
        id: _toggledSpy
        signalName: "toggled"
    }

    TestCase {
        name: "KXRadioButton"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            _clickedSpy.clear()
            _toggledSpy.clear()
        }

        function compareColor(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + " instead of " + expected)
        }

        function createRadio(props) {
            const radio = createTemporaryObject(_radioComponent, _root, props)
            verify(radio)
            _clickedSpy.target = radio
            _toggledSpy.target = radio
            return radio
        }

        function test_clickLeavesCheckedToTheHost_data() {
            return [
                { tag: "unchecked", checked: false },
                { tag: "checked", checked: true }
            ]
        }

        function test_clickLeavesCheckedToTheHost(data) {
            const radio = createRadio({ checked: data.checked })
            mousePress(radio, 50, 20)
            verify(!radio.pressed)
            mouseRelease(radio, 50, 20)
            compare(_clickedSpy.count, 1)
            compare(radio.checked, data.checked)
            compare(_toggledSpy.count, 0)
            mouseClick(radio.indicator)
            compare(_clickedSpy.count, 2)
            compare(radio.checked, data.checked)
        }

        function test_touchTapClicksOnce() {
            const radio = createRadio({})
            const touch = touchEvent(radio)
            touch.press(0, radio, 50, 20).commit()
            touch.release(0, radio, 50, 20).commit()
            compare(_clickedSpy.count, 1)
            verify(!radio.checked)
        }

        function test_releaseOutsideDoesNotClick() {
            const radio = createRadio({})
            mousePress(radio, 50, 20)
            mouseMove(radio, 50, 200)
            mouseRelease(radio, 50, 200)
            compare(_clickedSpy.count, 0)
        }

        function test_disabled() {
            const radio = createRadio({ enabled: false })
            mouseClick(radio, 50, 20)
            compare(_clickedSpy.count, 0)
        }

        function test_hostDecidesAndGroupFollows() {
            const pair = createTemporaryObject(_pairComponent, _root)
            verify(pair.first.autoExclusive)
            _clickedSpy.target = pair.second
            mouseClick(pair.second, 50, 20)
            compare(_clickedSpy.count, 1)
            verify(pair.first.checked)
            verify(!pair.second.checked)
            // A host's change of `checked` still lets the base control uncheck the other one.
            pair.second.checked = true
            verify(!pair.first.checked)
        }

        function test_layout_data() {
            return [
                { tag: "indicator at the right", mirror: false, spacing: 0, padding: 6 },
                { tag: "indicator at the right, spaced", mirror: false, spacing: 8, padding: 0 },
                { tag: "mirrored", mirror: true, spacing: 4, padding: 6 },
                { tag: "mirrored, no padding", mirror: true, spacing: 0, padding: 0 }
            ]
        }

        function test_layout(data) {
            const radio = createRadio({ mirror: data.mirror, spacing: data.spacing, padding: data.padding })
            const ring = radio.indicator
            compare(ring.width, 24)
            compare(ring.height, 24)
            compare(ring.radius, 12)
            compare(ring.y, 8)
            compare(ring.x, data.mirror ? 0 : 200 - 24)
            const label = radio.contentItem
            compare(label.x, data.padding)
            compare(label.width, 200 - 2 * data.padding)
            compare(label.leftPadding, data.mirror ? 24 + data.spacing : 0)
            compare(label.rightPadding, data.mirror ? 0 : 24 + data.spacing)
            compare(label.elide, Text.ElideRight)
            compare(label.verticalAlignment, Text.AlignVCenter)
            compareColor(label.color, Theme.colorTextPrimary, "text")
        }

        function test_defaults() {
            const radio = createRadio({})
            compare(radio.type, "secondary")
            compare(radio.spacing, 0)
            verify(!radio.mirror)
        }

        function test_longTextElided() {
            const radio = createRadio({ text: "Очень длинное название языка интерфейса кассы" })
            verify(radio.contentItem.truncated)
        }

        function test_type_data() {
            const user = { checkedColor: "#112233", uncheckedColor: "#445566" }
            return [
                { tag: "secondary", type: "secondary", user: user, on: Theme.colorGreen, off: Theme.colorStrokeLight },
                { tag: "primary", type: "primary", user: user, on: Theme.colorBrand, off: Theme.colorStrokeLight },
                { tag: "unknown restores the host's", type: "other", user: user, on: "#112233", off: "#445566" },
                { tag: "empty restores the defaults", type: "", user: {}, on: Theme.colorGreen, off: Theme.colorStrokeLight }
            ]
        }

        function test_type(data) {
            const radio = createRadio(Object.assign({}, data.user))
            radio.type = data.type
            const ring = radio.indicator
            const dot = ring.children[0]
            verify(!dot.visible)
            compareColor(ring.border.color, data.off, "unchecked ring")
            radio.checked = true
            compareColor(ring.border.color, data.on, "checked ring")
            compareColor(dot.color, data.on, "dot")
            verify(dot.visible)
            compare(dot.width, 12)
            compare(dot.x, 6)
            compare(dot.y, 6)
            const image = grabImage(radio)
            compareColor(image.pixel(ring.x + 12, ring.y + 12), data.on, "rendered dot")
        }
    }
}
