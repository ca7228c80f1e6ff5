import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 600
    height: 500

    Component {
        id: _areaComponent
        KXTextArea {}
    }

    // A host that binds the area's text to its own data.
    Item {
        id: _host
        property string note: "short"
    }

    Component {
        id: _boundComponent
        KXTextArea {
            maxLength: 10
            text: _host.note
        }
    }

    Rectangle {
        id: _focusSink
        x: 500
        width: 20
        height: 20
    }

    TestCase {
        name: "KXTextArea"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function createArea(props) {
            const area = createTemporaryObject(_areaComponent, _root, props || {})
            verify(area)
            return area
        }

        function typeAtEnd(area, text) {
            area.textArea.forceActiveFocus()
            area.textArea.cursorPosition = area.text.length
            for (const ch of text)
                keyClick(ch)
        }

        function repeatText(n) {
            return "x".repeat(n)
        }

        function test_defaults() {
            const area = createArea()
            compare(area.width, 289)
            compare(area.height, 232)
            compare(area.maxLength, 1024)
            verify(Qt.colorEqual(area.textArea.background.color, Theme.colorBackgroundSecondary))
            compare(area.textArea.background.radius, 12)
            compare(area.textArea.background.border.width, 0)
        }

        function test_header_data() {
            return [
                { tag: "empty", header: "", height: 232 },
                { tag: "spaces", header: "   ", height: 232 },
                { tag: "text", header: "Комментарий", height: 256 }
            ]
        }

        function test_header(data) {
            const area = createArea({ headerText: data.header })
            tryCompare(area, "height", data.height)
        }

        function test_typingLimit_data() {
            return [
                { tag: "at the limit", max: 1024, start: 1024, type: "a", result: 1024 },
                { tag: "below the limit", max: 1024, start: 1023, type: "a", result: 1024 },
                { tag: "zero limit", max: 0, start: 0, type: "ab", result: 0 }
            ]
        }

        function test_typingLimit(data) {
            const area = createArea({ maxLength: data.max })
            area.text = repeatText(data.start)
            typeAtEnd(area, data.type)
            compare(area.text.length, data.result)
            verify(area.textArea.cursorPosition <= area.text.length)
        }

        function test_typingInTheMiddleAtTheLimit() {
            const area = createArea({ maxLength: 5 })
            area.text = "abcde"
            area.textArea.forceActiveFocus()
            area.textArea.cursorPosition = 2
            keyClick("z")
            compare(area.text, "abcde")
            compare(area.textArea.cursorPosition, 3, "the smaller of the reported position and the length")
        }

        function test_pasteOverLimitUndoneWhole() {
            const area = createArea()
            area.text = repeatText(1020)
            area.textArea.forceActiveFocus()
            area.textArea.cursorPosition = 1020
            area.textArea.insert(1020, "0123456789")
            compare(area.text, repeatText(1020))
            area.textArea.insert(0, "0123")
            compare(area.text.length, 1024, "an insertion that fits stays")
        }

        function test_hostTextOverLimitKeptWhole() {
            const area = createArea({ maxLength: 10 })
            area.text = "short"
            const longText = "this host text is longer than ten"
            area.text = longText
            compare(area.text, longText, "kept whole")
            typeAtEnd(area, "!")
            compare(area.text, longText, "typing cannot make it longer")
            keyClick(Qt.Key_Backspace)
            compare(area.text, longText.slice(0, -1), "deleting works")
            area.textArea.selectAll()
            keyClick("q")
            compare(area.text, "q", "replacing it by a short text works")
        }

        function test_hostTextOverLimitFromStart() {
            const longText = repeatText(2000)
            const area = createArea({ text: longText })
            compare(area.text, longText)
        }

        function test_loweredLimit() {
            const area = createArea()
            area.text = "0123456789"
            area.maxLength = 5
            compare(area.text, "0123456789", "nothing changes at once")
            typeAtEnd(area, "a")
            compare(area.text, "0123456789")
            keyClick(Qt.Key_Backspace)
            compare(area.text, "012345678")
            area.clearArea()
            compare(area.text, "")
            typeAtEnd(area, "abcdef")
            compare(area.text, "abcde")
        }

        function test_supplementaryCharactersCountTwice() {
            const area = createArea({ maxLength: 4 })
            area.text = "a"
            area.textArea.forceActiveFocus()
            area.textArea.insert(1, "😀")
            compare(area.text, "a😀")
            area.textArea.insert(3, "😀")
            compare(area.text, "a😀", "two more code units pass the limit")
            area.textArea.insert(3, "b")
            compare(area.text, "a😀b")
        }

        function test_hostBindingSurvivesRefusal() {
            const area = createTemporaryObject(_boundComponent, _root)
            verify(area)
            compare(area.text, "short")
            typeAtEnd(area, "123456")
            compare(area.text, "short12345")
            _host.note = "new note"
            compare(area.text, "new note", "the host's binding is still in force")
            _host.note = "short"
        }

        function test_clearArea() {
            const area = createArea({ maxLength: 4 })
            area.text = "abc"
            area.clearArea()
            compare(area.text, "")
            typeAtEnd(area, "wxyz!")
            compare(area.text, "wxyz")
        }

        function test_errorAndFocusBorder() {
            const area = createArea()
            area.isError = true
            compare(area.textArea.background.border.width, 1)
            verify(Qt.colorEqual(area.textArea.background.border.color, Theme.colorRed))
            area.isError = false
            compare(area.textArea.background.border.width, 0)
            area.textArea.forceActiveFocus()
            compare(area.textArea.background.border.width, 1)
            verify(Qt.colorEqual(area.textArea.background.border.color, Theme.colorBrand))
            _focusSink.forceActiveFocus()
            compare(area.textArea.background.border.width, 0)
        }

        function test_plainText() {
            const area = createArea()
            area.text = "<b>bold</b>"
            compare(area.textArea.length, 11, "markup stays characters")
        }
    }
}
