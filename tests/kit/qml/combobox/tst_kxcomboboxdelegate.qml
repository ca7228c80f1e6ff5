import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 600
    height: 400

    Component {
        id: _rowComponent
        KXComboBoxDelegate {
            index: 0
            width: 300
        }
    }

    SignalSpy {
        id: _clickSpy
        signalName: "clicked"
    }

    TestCase {
        name: "KXComboBoxDelegate"
        when: windowShown

        readonly property string brand: "#009cf3"

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            _clickSpy.clear()
            _clickSpy.target = null
            mouseMove(_root, 590, 390)
        }

        function createRow(props) {
            const row = createTemporaryObject(_rowComponent, _root, props)
            verify(row)
            _clickSpy.target = row
            return row
        }

        function labelColumn(row) {
            for (let i = 0; i < row.children.length; ++i) {
                const child = row.children[i]
                if (child !== row.background && child !== row.contentItem && child.children.length === 2)
                    return child
            }
            return null
        }

        function test_escaped_data() {
            return [
                { tag: "plain", value: "Пицца", expected: "Пицца" },
                { tag: "tag", value: "<b>1</b>", expected: "&lt;b&gt;1&lt;/b&gt;" },
                { tag: "entity stays literal", value: "a &lt; b", expected: "a &amp;lt; b" },
                { tag: "quotes untouched", value: "\"q\" 'x'", expected: "\"q\" 'x'" }
            ]
        }

        function test_escaped(data) {
            const row = createRow({})
            compare(row.escaped(data.value), data.expected)
        }

        function test_markedText_data() {
            const open = "<font color=\"" + brand + "\">"
            return [
                { tag: "case kept", term: "пи", text: "Пицца", expected: open + "Пи</font>цца" },
                { tag: "first occurrence only", term: "ab", text: "abcab", expected: open + "ab</font>cab" },
                { tag: "upper-case term", term: "ЦА", text: "Пицца", expected: "Пиц" + open + "ца</font>" },
                { tag: "not found", term: "zz", text: "a<b", expected: "a&lt;b" },
                { tag: "digit inside a tag", term: "1", text: "<b>x1</b>",
                  expected: "&lt;b&gt;x" + open + "1</font>&lt;/b&gt;" },
                { tag: "markup in term", term: "<b", text: "a<b>", expected: "a" + open + "&lt;b</font>&gt;" }
            ]
        }

        function test_markedText(data) {
            const row = createRow({ highlightText: data.term })
            compare(row.markedText(data.text), data.expected)
        }

        function test_shownText_data() {
            return [
                { tag: "no term: plain", term: "", text: "<b>x</b>", format: Text.PlainText, shown: "<b>x</b>" },
                { tag: "term: styled", term: "x", text: "<b>x</b>", format: Text.StyledText,
                  shown: "&lt;b&gt;<font color=\"#009cf3\">x</font>&lt;/b&gt;" },
                { tag: "term not found: styled", term: "q", text: "a<b", format: Text.StyledText, shown: "a&lt;b" }
            ]
        }

        function test_shownText(data) {
            const row = createRow({ text: data.text, highlightText: data.term })
            const label = labelColumn(row).children[0]
            compare(label.textFormat, data.format)
            compare(label.text, data.shown)
        }

        function test_layout_data() {
            return [
                { tag: "text only", description: "", height: 48, mainHeight: 48, align: Text.AlignVCenter },
                { tag: "with description", description: "Второй экран", height: 64, mainHeight: 28,
                  align: Text.AlignBottom }
            ]
        }

        function test_layout(data) {
            const row = createRow({ text: "Первый", description: data.description })
            compare(row.height, data.height)
            const column = labelColumn(row)
            compare(column.x, 16)
            compare(column.width, 300)
            const main = column.children[0]
            const second = column.children[1]
            compare(main.width, 300 - 16)
            compare(main.height, data.mainHeight)
            compare(main.verticalAlignment, data.align)
            verify(Qt.colorEqual(main.color, Theme.colorTextPrimary))
            compare(main.font.pixelSize, 16)
            compare(second.visible, data.description !== "")
            if (data.description !== "") {
                compare(second.y, 28)
                compare(second.text, data.description)
                compare(second.font.pixelSize, 14)
                verify(Qt.colorEqual(second.color, Theme.colorTextSecondary))
            }
        }

        function test_hoverLook_data() {
            return [
                { tag: "no hover", current: false, hover: false, color: Theme.colorBackgroundBasic, opacity: 1 },
                { tag: "no hover, current", current: true, hover: false, color: Theme.colorBackgroundBasic,
                  opacity: 1 },
                { tag: "hover", current: false, hover: true, color: Theme.colorBrand, opacity: 0.5 },
                { tag: "hover, current", current: true, hover: true, color: Theme.colorBrand, opacity: 1 }
            ]
        }

        function test_hoverLook(data) {
            const row = createRow({ text: "Первый", isCurrentIndex: data.current })
            if (data.hover)
                mouseMove(row, 50, 20)
            tryVerify(() => Qt.colorEqual(row.background.color, data.color))
            compare(row.background.opacity, data.opacity)
        }

        function test_popupColor() {
            const row = createRow({ text: "Первый", popupColor: "#123456" })
            verify(Qt.colorEqual(row.background.color, "#123456"))
        }

        function test_click() {
            const row = createRow({ text: "Первый" })
            mouseClick(row)
            compare(_clickSpy.count, 1)
        }

        function test_widthFromView() {
            const view = createTemporaryQmlObject(
                "import QtQuick; import kx3UiKit; ListView { width: 222; height: 200; model: 2;"
                + " delegate: KXComboBoxDelegate { text: 'r' + index } }", _root)
            tryVerify(() => view.itemAtIndex(1) !== null)
            compare(view.itemAtIndex(1).width, 222)
            compare(view.itemAtIndex(1).index, 1)
        }
    }
}
