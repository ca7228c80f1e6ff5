import QtQuick
import QtQuick.Controls
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 800
    height: 600

    Item {
        id: _page
        anchors.fill: parent
    }

    KXTextAreaDialog {
        id: _dialog
        backgroundItem: _page
        title: "Комментарий"
        placeholderText: "Введите комментарий"
    }

    // The host: reads the text in its handlers and closes the dialog itself.
    QtObject {
        id: _host
        property var calls: []
        property bool closeOnAnswer: false

        function record(what) {
            calls.push({ what: what, text: _dialog.text, open: _dialog.opened })
            if (closeOnAnswer)
                _dialog.close()
        }
    }

    Connections {
        target: _dialog
        function onAccepted() { _host.record("accepted") }
        function onRejected() { _host.record("rejected") }
    }

    TestCase {
        name: "KXTextAreaDialog"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function init() {
            _root.width = 800
            _root.height = 600
            tryCompare(_dialog.parent, "height", 600)
            _host.calls = []
            _host.closeOnAnswer = false
            _dialog.text = ""
        }

        function cleanup() {
            _dialog.close()
            tryCompare(_dialog, "visible", false)
        }

        function openDialog() {
            _dialog.open()
            tryCompare(_dialog, "opened", true)
        }

        function area() {
            return findChild(_dialog.contentItem, "kxtextareadialog.text_area")
        }

        function button(name) {
            return findChild(_dialog.contentItem, name)
        }

        function test_geometry() {
            openDialog()
            compare(_dialog.x, 12)
            compare(_dialog.y, 12)
            compare(_dialog.width, 800 - 24)
            compare(_dialog.height, 300)
            _root.width = 640
            _root.height = 480
            tryCompare(_dialog, "height", 240)
            compare(_dialog.width, 640 - 24)
            const box = area()
            compare(box.y, 64)
            compare(box.x, 24)
            compare(box.areaHeight, box.height)
        }

        function test_acceptHandsBackTheWholeText() {
            const longText = "Длинный комментарий ".repeat(60)
            verify(longText.length > 1024)
            _dialog.text = longText
            openDialog()
            compare(area().text, longText, "the host's whole text is shown")
            mouseClick(button("statusdialog.accept_button"))
            compare(_host.calls.length, 1)
            compare(_host.calls[0].what, "accepted")
            compare(_host.calls[0].text, longText)
            verify(_dialog.opened, "the footer does not close the dialog")
        }

        function test_typedTextAccepted() {
            openDialog()
            area().textArea.forceActiveFocus()
            for (const ch of "abc")
                keyClick(ch)
            _host.closeOnAnswer = true
            mouseClick(button("statusdialog.accept_button"))
            compare(_host.calls[0].text, "abc")
            tryCompare(_dialog, "visible", false)
        }

        function test_rejectEmptiesFirst() {
            _dialog.text = "Старый текст"
            openDialog()
            mouseClick(button("statusdialog.reject_button"))
            compare(_host.calls.length, 1)
            compare(_host.calls[0].what, "rejected")
            compare(_host.calls[0].text, "", "emptied before rejected arrives")
            verify(_host.calls[0].open)
        }

        function test_escapeKeepsText() {
            openDialog()
            area().textArea.forceActiveFocus()
            for (const ch of "keep")
                keyClick(ch)
            keyClick(Qt.Key_Escape)
            tryCompare(_dialog, "visible", false)
            compare(_dialog.text, "keep")
            openDialog()
            compare(area().text, "keep")
        }

        function test_pressOnDimmerKeepsText() {
            _dialog.text = "keep"
            openDialog()
            mouseClick(_root, 400, 500)
            tryCompare(_dialog, "visible", false)
            compare(_dialog.text, "keep")
        }

        function test_emptyTitle() {
            _dialog.title = ""
            openDialog()
            compare(area().y, 64)
            _dialog.title = "Комментарий"
        }
    }
}
