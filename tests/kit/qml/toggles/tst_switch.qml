import QtQuick
import QtQuick.Controls.Basic
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 600
    height: 400

    Component {
        id: _switchComponent
        KXSwitch {
            x: 20
            y: 20
        }
    }

    QtObject {
        id: _host
        property bool searching: false
    }

    TestCase {
        name: "KXSwitch"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            _host.searching = false
        }

        function compareColor(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + " instead of " + expected)
        }

        function knob(control) {
            return control.indicator.children[0]
        }

        function test_look_data() {
            return [
                { tag: "off", enabled: true, checked: false, track: Theme.colorIconSecondary,
                  knob: Theme.colorIconButton, x: 2 },
                { tag: "on", enabled: true, checked: true, track: Theme.colorGreen,
                  knob: Theme.colorIconButton, x: 22 },
                { tag: "disabled off", enabled: false, checked: false, track: Theme.colorTextDisable,
                  knob: Theme.colorBackgroundLight, x: 2 },
                { tag: "disabled on", enabled: false, checked: true, track: Theme.colorTextDisable,
                  knob: Theme.colorBackgroundLight, x: 22 }
            ]
        }

        function test_look(data) {
            const control = createTemporaryObject(_switchComponent, _root,
                                                  { enabled: data.enabled, checked: data.checked, text: "Поиск" })
            const track = control.indicator
            compare(track.width, 44)
            compare(track.height, 24)
            compare(track.radius, 12)
            compare(track.x, control.leftPadding)
            compare(track.y, (control.height - track.height) / 2)
            compareColor(track.color, data.track, "track")
            const k = knob(control)
            compare(k.width, 20)
            compare(k.height, 20)
            compare(k.radius, 10)
            compare(k.y, 2)
            // The position at creation is not animated.
            compare(k.x, data.x)
            compareColor(k.color, data.knob, "knob")
            compareColor(control.contentItem.color, Theme.colorTextPrimary, "label")
            const image = grabImage(control)
            compareColor(image.pixel(track.x + k.x + 10, track.y + 12), data.knob, "rendered knob")
            const trackX = data.checked ? 6 : 38
            compareColor(image.pixel(track.x + trackX, track.y + 12), data.track, "rendered track")
        }

        function test_knobSlides_data() {
            return [
                { tag: "host binding", how: "binding" },
                { tag: "click", how: "click" },
                { tag: "space", how: "space" }
            ]
        }

        function test_knobSlides(data) {
            const control = createTemporaryObject(_switchComponent, _root)
            control.checked = Qt.binding(() => _host.searching)
            const k = knob(control)
            compare(k.x, 2)
            if (data.how === "binding") {
                _host.searching = true
            } else if (data.how === "click") {
                mouseClick(control.indicator)
            } else {
                control.forceActiveFocus()
                keyClick(Qt.Key_Space)
            }
            verify(control.checked)
            // Not there at once: the knob moves over 100 ms.
            verify(k.x < 22, "knob already at " + k.x)
            tryCompare(k, "x", 22, 1000)
            compareColor(control.indicator.color, Theme.colorGreen, "track at once")
        }

        function test_slideBackTakesTheSameTime() {
            const control = createTemporaryObject(_switchComponent, _root, { checked: true })
            const k = knob(control)
            compare(k.x, 22)
            control.checked = false
            verify(k.x > 2)
            tryCompare(k, "x", 2, 1000)
        }

        function test_dragMovesTheKnobOnRelease() {
            const control = createTemporaryObject(_switchComponent, _root)
            const k = knob(control)
            mousePress(control.indicator, 4, 12)
            mouseMove(control.indicator, 20, 12)
            mouseMove(control.indicator, 40, 12)
            mouseMove(control.indicator, 60, 12)
            verify(control.position > 0.5, "position " + control.position)
            compare(k.x, 2)
            mouseRelease(control.indicator, 60, 12)
            verify(control.checked)
            tryCompare(k, "x", 22, 1000)
        }

        function test_widthWithoutText() {
            const control = createTemporaryObject(_switchComponent, _root)
            compare(control.contentItem.leftPadding, 44 + 12)
            compare(control.implicitWidth, 44 + 12 + control.leftPadding + control.rightPadding)
            // The track ends 12 plus the right padding before the control's right edge.
            compare(control.width - (control.indicator.x + control.indicator.width),
                    12 + control.rightPadding)
        }

        function test_wrapMode() {
            const control = createTemporaryObject(_switchComponent, _root,
                                                  { text: "Поиск устройств в локальной сети магазина" })
            const label = control.contentItem
            compare(label.wrapMode, Text.NoWrap)
            compare(label.lineCount, 1)
            control.wrapMode = Text.Wrap
            control.width = 200
            compare(label.wrapMode, Text.Wrap)
            tryVerify(() => label.lineCount > 1)
            verify(label.width <= 200 - control.leftPadding - control.rightPadding)
        }

        function test_disabledIgnoresClicks() {
            const control = createTemporaryObject(_switchComponent, _root, { enabled: false })
            mouseClick(control.indicator)
            verify(!control.checked)
        }
    }
}
