import QtQuick
import QtQuick.Controls
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 800
    height: 600

    readonly property string icon: "qrc:/kx3uikit/icons/info-blue.svg"
    readonly property string longText: "Подсказка с длинным текстом, который не помещается в одну строку "
                                       + "и поэтому переносится по словам внутри пузыря"

    Item {
        id: _anchor
        x: 100
        y: 100
        width: 40
        height: 40

        KXToolTip {
            id: _tip
        }
    }

    ToolTipImage {
        id: _info
        x: 300
        y: 200
        source: _root.icon
        text: "Пояснение к полю"
    }

    TestCase {
        name: "ToolTips"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            _tip.close()
            _tip.type = "hint"
            _tip.text = ""
            tryCompare(_tip, "visible", false)
            infoTip().close()
            tryCompare(infoTip(), "visible", false)
        }

        function label() {
            return _tip.contentItem.children[0]
        }

        function infoButton() {
            return _info.children[0]
        }

        function infoTip() {
            const button = infoButton()
            for (let i = 0; i < button.data.length; ++i) {
                if (button.data[i] instanceof ToolTip)
                    return button.data[i]
            }
            return null
        }

        function compareColor(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + " instead of " + expected)
        }

        function test_hintOneWord() {
            _tip.show("Подсказка", -1)
            tryCompare(_tip, "opened", true)
            compare(_tip.width, 280)
            compare(label().width, 280)
            compare(label().lineCount, 1)
            compare(_tip.height, label().contentHeight + 24)
            compare(_tip.implicitHeight, label().height)
            compare(label().padding, 12)
            compare(label().wrapMode, Text.Wrap)
            compare(label().font.pixelSize, 14)
            compareColor(label().color, Theme.colorTextPrimary, "text")
            compare(_tip.background.topLeftRadius, 0)
            compare(_tip.background.topRightRadius, 12)
            compare(_tip.background.bottomRightRadius, 12)
            compare(_tip.background.bottomLeftRadius, 12)
            compare(_tip.background.borderWidth, 1)
            compareColor(_tip.background.color, Theme.colorBackgroundFieldComment, "fill")
            compareColor(_tip.background.borderColor, Theme.colorBrand, "border")
        }

        function test_hintLongTextWraps() {
            _tip.show(_root.longText, -1)
            tryCompare(_tip, "opened", true)
            compare(_tip.width, 280)
            verify(label().lineCount > 1)
            verify(label().contentWidth <= 256)
            compare(_tip.height, label().contentHeight + 24)
            const top = _tip.y
            _tip.text = _root.longText + " " + _root.longText
            compare(_tip.y, top)
            compare(_tip.height, label().contentHeight + 24)
        }

        function test_hotkey() {
            _tip.type = "hotkey"
            _tip.show("Ctrl+Shift+F12", -1)
            tryCompare(_tip, "opened", true)
            compare(_tip.width, 24)
            compare(_tip.height, 24)
            compare(label().width, 24)
            compare(label().height, 24)
            compare(label().padding, 0)
            compare(label().lineCount, 1)
            compare(label().wrapMode, Text.NoWrap)
            compare(label().horizontalAlignment, Text.AlignHCenter)
            compare(label().verticalAlignment, Text.AlignVCenter)
            verify(label().contentWidth > 24)
            compare(_tip.clip, false)
            compare(label().font.pixelSize, 12)
            compare(label().font.bold, true)
            compareColor(label().color, Theme.colorTextButton, "text")
            compare(_tip.closePolicy, Popup.NoAutoClose)
            compare(_tip.background.borderWidth, 0)
            compare(_tip.background.topLeftRadius, 4)
            compareColor(_tip.background.color, Theme.colorIconSubsidiary, "fill")
            mouseClick(_root, 700, 500)
            keyClick(Qt.Key_Escape)
            verify(_tip.opened)
        }

        function test_leavingHotkeyRestoresHint() {
            _tip.type = "hotkey"
            _tip.type = "hint"
            _tip.show("Подсказка", -1)
            tryCompare(_tip, "opened", true)
            compare(_tip.width, 280)
            compare(label().padding, 12)
            compare(label().wrapMode, Text.Wrap)
            compare(_tip.background.topLeftRadius, 0)
            compare(_tip.background.borderWidth, 1)
            verify(_tip.closePolicy !== Popup.NoAutoClose)
        }

        function test_unknownTypeLooksLikeHint() {
            _tip.type = "balloon"
            _tip.show("Подсказка", -1)
            tryCompare(_tip, "opened", true)
            compare(_tip.width, 280)
            compare(label().wrapMode, Text.Wrap)
            compare(_tip.background.topLeftRadius, 0)
        }

        function test_hintClosesOnPressOutside() {
            _tip.show("Подсказка", -1)
            tryCompare(_tip, "opened", true)
            mouseClick(_root, 700, 500)
            tryCompare(_tip, "visible", false)
        }

        function test_imageButtonShowsTip() {
            const button = infoButton()
            compare(_info.width, 20)
            compare(_info.height, 20)
            compare(button.type, "stroke-blue")
            compare(button.points, 0)
            const tip = infoTip()
            verify(!tip.visible)
            mouseClick(button)
            tryCompare(tip, "opened", true)
            compare(tip.text, "Пояснение к полю")
            compare(tip.timeout, 10000)
            compare(tip.x, button.width)
            compare(tip.y, button.height)
            const corner = tip.background.mapToItem(_root, 0, 0)
            compare(corner.x, _info.x + 20)
            compare(corner.y, _info.y + 20)
        }

        function test_imageButtonPressOnButtonKeepsTip() {
            const button = infoButton()
            mouseClick(button)
            tryCompare(infoTip(), "opened", true)
            mousePress(button)
            mouseRelease(button)
            verify(infoTip().visible)
        }

        function test_imageButtonPressOutsideClosesTip() {
            mouseClick(infoButton())
            tryCompare(infoTip(), "opened", true)
            mouseClick(_root, 10, 550)
            tryCompare(infoTip(), "visible", false)
        }

        function test_imageButtonTipTimesOut() {
            mouseClick(infoButton())
            tryCompare(infoTip(), "opened", true)
            wait(9000)
            verify(infoTip().visible)
            tryCompare(infoTip(), "visible", false, 2500)
        }
    }
}
