import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 600
    height: 400

    Component {
        id: _textComponent
        KXTitleValueText {
            title: "Домен"
            value: "example"
        }
    }

    TestCase {
        name: "KXTitleValueText"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function labels(item) {
            return [item.children[0], item.children[1]]
        }

        function test_captionAndValue_data() {
            return [
                { tag: "plain", title: "Домен", value: "shop.example", caption: "Домен:" },
                { tag: "empty title", title: "", value: "x", caption: ":" },
                { tag: "markup kept as characters", title: "<b>E-mail</b>", value: "<i>a&amp;b</i>",
                  caption: "<b>E-mail</b>:" }
            ]
        }

        function test_captionAndValue(data) {
            const item = createTemporaryObject(_textComponent, _root, { title: data.title, value: data.value })
            const [caption, value] = labels(item)
            compare(caption.text, data.caption)
            compare(value.text, data.value)
            compare(caption.textFormat, Text.PlainText)
            compare(value.textFormat, Text.PlainText)
            verify(Qt.colorEqual(caption.color, Theme.colorTextSecondary))
            verify(Qt.colorEqual(value.color, Theme.colorTextPrimary))
            compare(value.y, caption.height + 4)
            compare(item.width, Math.max(caption.implicitWidth, value.implicitWidth))
        }

        function test_fontDefaultsAndOverrides() {
            const item = createTemporaryObject(_textComponent, _root)
            const [caption, value] = labels(item)
            compare(caption.font.pixelSize, 14)
            compare(caption.font.weight, Font.Normal)
            compare(value.font.pixelSize, 16)
            compare(value.font.weight, Font.Medium)
            item.titlePixelSize = 20
            item.titleWeight = Font.Bold
            item.valuePixelSize = 11
            item.valueWeight = Font.Light
            compare(caption.font.pixelSize, 20)
            compare(caption.font.weight, Font.Bold)
            compare(value.font.pixelSize, 11)
            compare(value.font.weight, Font.Light)
        }

        function test_lineBreakGrowsTheColumn() {
            const item = createTemporaryObject(_textComponent, _root, { value: "one" })
            const [caption, value] = labels(item)
            const oneLine = value.height
            const columnHeight = item.height
            item.value = "one\ntwo"
            compare(value.lineCount, 2)
            verify(value.height > oneLine * 1.5, "value grew to two lines: " + value.height)
            tryCompare(item, "height", columnHeight + value.height - oneLine)
        }
    }
}
