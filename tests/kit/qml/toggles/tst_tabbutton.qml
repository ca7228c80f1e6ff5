import QtQuick
import QtQuick.Controls.Basic
import QtTest
import kx3UiKit

Rectangle {
    id: _root
    width: 800
    height: 400
    color: "#000000"

    // The device settings view's use: three tabs whose current one the bar decides.
    Component {
        id: _barComponent
        TabBar {
            id: _bar
            property var clicks: []
            x: 10
            y: 10
            spacing: DpiSettings.scaling(16)
            background: Item {}
            Repeater {
                model: ["Основные", "Расширенные", "Служебные настройки кассы"]
                KXTabButton {
                    required property int index
                    required property string modelData
                    text: modelData
                    isCurrent: _bar.currentIndex === index
                    onClicked: _bar.clicks = _bar.clicks.concat([index])
                }
            }
        }
    }

    Component {
        id: _buttonComponent
        KXTabButton {
            x: 10
            y: 200
            isCurrent: false
        }
    }

    TestCase {
        name: "KXTabButton"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function compareColor(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + " instead of " + expected)
        }

        function underline(button) {
            return button.background.children[0]
        }

        // Grabbed through the root: a grab of an item inside the bar's list misses its place.
        function renderedUnderline(button) {
            const image = grabImage(_root)
            const point = button.mapToItem(_root, button.width / 2, button.height - 1)
            return image.pixel(point.x, point.y)
        }

        function test_inTabBar() {
            const bar = createTemporaryObject(_barComponent, _root)
            const buttons = [bar.itemAt(0), bar.itemAt(1), bar.itemAt(2)]
            tryVerify(() => buttons[2].x > 0)
            for (let i = 0; i < 3; ++i) {
                const button = buttons[i]
                compare(button.width, button.implicitWidth)
                compare(button.width, button.label.implicitWidth + 24)
                verify(!button.label.truncated)
                compareColor(underline(button).color, i === 0 ? Theme.colorBrand : Theme.colorStrokeLight,
                             "underline " + i)
            }
            verify(buttons[2].width > buttons[0].width)
            compare(buttons[1].x, buttons[0].width + 16)
            mouseClick(buttons[2])
            compare(bar.clicks, [2])
            compare(bar.currentIndex, 2)
            compareColor(underline(buttons[2]).color, Theme.colorBrand, "clicked tab")
            compareColor(underline(buttons[0]).color, Theme.colorStrokeLight, "old tab")
            compareColor(renderedUnderline(buttons[2]), Theme.colorBrand, "rendered current")
            compareColor(renderedUnderline(buttons[0]), Theme.colorStrokeLight, "rendered other")
        }

        function test_lookFollowsIsCurrentOnly() {
            const bar = createTemporaryObject(_barComponent, _root)
            const first = bar.itemAt(0)
            first.isCurrent = false
            verify(first.checked)
            compareColor(underline(first).color, Theme.colorStrokeLight, "current index, not isCurrent")
            bar.itemAt(1).isCurrent = true
            bar.itemAt(2).isCurrent = true
            compareColor(underline(bar.itemAt(1)).color, Theme.colorBrand, "second")
            compareColor(underline(bar.itemAt(2)).color, Theme.colorBrand, "third")
        }

        function test_look() {
            const button = createTemporaryObject(_buttonComponent, _root, { text: "Основные" })
            compare(button.leftPadding, 12)
            compare(button.rightPadding, 12)
            compare(button.font.pixelSize, 14)
            const label = button.label
            compare(label, button.contentItem)
            compare(label.font.pixelSize, 14)
            compareColor(label.color, Theme.colorTextPrimary, "text")
            compare(label.horizontalAlignment, Text.AlignHCenter)
            compare(label.verticalAlignment, Text.AlignVCenter)
            compare(label.elide, Text.ElideRight)
            compare(button.width, label.implicitWidth + 24)
            const line = underline(button)
            compare(line.height, 2)
            compare(line.width, button.width)
            compare(line.y, button.height - 2)
            button.isCurrent = true
            compareColor(line.color, Theme.colorBrand, "current")
            button.font.pixelSize = 20
            compare(label.font.pixelSize, 20)
            compare(button.width, label.implicitWidth + 24)
        }

        function test_emptyText() {
            const button = createTemporaryObject(_buttonComponent, _root)
            compare(button.width, 24)
            verify(underline(button).visible)
            compareColor(renderedUnderline(button), Theme.colorStrokeLight, "rendered underline")
        }

        function test_narrowedByHostElides() {
            const button = createTemporaryObject(_buttonComponent, _root, { text: "Служебные настройки кассы" })
            button.width = 80
            verify(button.label.truncated)
        }
    }
}
