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
        id: _checkBoxComponent
        KXCheckBox {
            x: 20
            y: 20
            text: "Печатать чек"
        }
    }

    // Host double: a data value the box is bound to, and what the host saw on each click.
    QtObject {
        id: _host
        property bool value: false
        property var seen: []
    }

    TestCase {
        name: "KXCheckBox"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            _host.value = false
            _host.seen = []
        }

        function closeColor(actual, expected, what) {
            const a = Qt.color(actual), e = Qt.color(expected)
            const near = Math.abs(a.r - e.r) < 0.04 && Math.abs(a.g - e.g) < 0.04 && Math.abs(a.b - e.b) < 0.04
            verify(near, what + ": " + actual + " instead of " + expected)
        }

        function compareColor(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + " instead of " + expected)
        }

        function test_look_data() {
            return [
                { tag: "unchecked", checked: false, isError: false, tristate: false,
                  fill: "transparent", border: Theme.colorIconPrimary, rendered: "#000000", mark: false },
                { tag: "unchecked error", checked: false, isError: true, tristate: false,
                  fill: "transparent", border: Theme.colorIconPrimary, rendered: "#000000", mark: false },
                { tag: "checked", checked: true, isError: false, tristate: false,
                  fill: Theme.colorBrand, border: Theme.colorBrand, rendered: Theme.colorBrand, mark: true },
                { tag: "checked error", checked: true, isError: true, tristate: false,
                  fill: Theme.colorRed, border: Theme.colorRed, rendered: Theme.colorRed, mark: true },
                { tag: "partially checked", checked: false, isError: false, tristate: true,
                  fill: "transparent", border: Theme.colorIconPrimary, rendered: "#000000", mark: false }
            ]
        }

        function test_look(data) {
            const box = createTemporaryObject(_checkBoxComponent, _root,
                                              { isError: data.isError, tristate: data.tristate })
            if (data.tristate)
                box.checkState = Qt.PartiallyChecked
            else
                box.checked = data.checked
            const indicator = box.indicator
            compare(indicator.width, 20)
            compare(indicator.height, 20)
            compare(indicator.radius, 4)
            compare(indicator.x, box.leftPadding)
            compare(indicator.y, box.height / 2 - indicator.height / 2)
            compare(indicator.border.width, 1.5)
            compareColor(indicator.color, data.fill, "fill")
            compareColor(indicator.border.color, data.border, "border")
            const mark = indicator.children[0]
            compare(mark.visible, data.mark)
            compare(mark.x, 2)
            compare(mark.y, 2)
            compare(mark.width, 16)
            compare(mark.source, "qrc:/kx3uikit/icons/check-black.svg")
            if (data.mark)
                tryCompare(mark, "status", Image.Ready)
            const image = grabImage(box)
            closeColor(image.pixel(indicator.x + 4, indicator.y + 4), data.rendered, "inside the box")
            closeColor(image.pixel(indicator.x, indicator.y + 10), data.border, "border")
            if (data.mark) {
                // The dark check mark is drawn through the centre of the box.
                let dark = false
                for (let x = 4; x < 18; ++x)
                    dark = dark || Qt.color(image.pixel(indicator.x + x, indicator.y + 12)).r < 0.3
                verify(dark, "check mark drawn")
            }
        }

        function test_label() {
            const box = createTemporaryObject(_checkBoxComponent, _root)
            compare(box.font.pixelSize, 16)
            const label = box.labelItem
            compare(label, box.contentItem)
            compare(label.text, "Печатать чек")
            compare(label.font.pixelSize, 16)
            compare(label.leftPadding, 20 + box.spacing)
            compare(label.x, box.leftPadding)
            compare(label.verticalAlignment, Text.AlignVCenter)
            compareColor(label.color, Theme.colorTextPrimary, "label")
            box.font.pixelSize = 22
            compare(label.font.pixelSize, 22)
            label.wrapMode = Text.Wrap
            compare(box.contentItem.wrapMode, Text.Wrap)
        }

        function test_toggle_data() {
            return [
                { tag: "mouse", how: "mouse" },
                { tag: "touch", how: "touch" },
                { tag: "space", how: "space" }
            ]
        }

        function test_toggle(data) {
            const box = createTemporaryObject(_checkBoxComponent, _root)
            box.checked = Qt.binding(() => _host.value)
            box.clicked.connect(() => {
                _host.seen = _host.seen.concat([{ checked: box.checked, value: _host.value }])
                _host.value = box.checked
            })
            if (data.how === "mouse") {
                mouseClick(box)
            } else if (data.how === "touch") {
                const touch = touchEvent(box)
                touch.press(0, box).commit()
                touch.release(0, box).commit()
            } else {
                box.forceActiveFocus()
                keyClick(Qt.Key_Space)
            }
            // The new state shows before the host's handler updated its data.
            compare(_host.seen, [{ checked: true, value: false }])
            verify(box.checked)
            verify(_host.value)
            compareColor(box.indicator.color, Theme.colorBrand, "checked fill")
        }

        function test_disabledKeepsColours() {
            const box = createTemporaryObject(_checkBoxComponent, _root, { enabled: false, checked: true })
            compareColor(box.indicator.color, Theme.colorBrand, "fill")
            compareColor(box.labelItem.color, Theme.colorTextPrimary, "label")
            mouseClick(box)
            verify(box.checked)
        }
    }
}
