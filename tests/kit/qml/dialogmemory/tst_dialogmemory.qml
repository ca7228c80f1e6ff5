import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtTest
import kx3UiKit

// Dialogs with a blurred backdrop opened again and again over a page with text fields: each
// opening must give back what it took.
Item {
    id: _root
    width: 100
    height: 100

    ApplicationWindow {
        id: _window
        width: 1280
        height: 800
        visible: true

        header: Rectangle {
            height: 60
            color: "#303030"
        }

        Rectangle {
            id: _page
            anchors.fill: parent
            color: "white"

            TextField {
                id: _field
                x: 40
                y: 40
                width: 400
                text: "Кофе"
            }

            TextArea {
                x: 40
                y: 120
                width: 400
                height: 120
                text: "Комментарий"
            }
        }

        StatusDialog {
            id: _statusDialog
            text: "Удалить?"
        }

        NumpadDialog {
            id: _numpadDialog
        }

        KXTextAreaDialog {
            id: _textAreaDialog
        }

        KXKeyboardDialog {
            id: _keyboardDialog
            backgroundItem: _page
            textInput: _field
        }

        // The slides take 200 ms each way; the blur comes and goes the same without them.
        SupportDialog {
            id: _supportDialog
            enter: null
            exit: null
        }
    }

    TestCase {
        name: "DialogMemory"
        when: windowShown

        readonly property int openings: 200

        function initTestCase() {
            DpiSettings.parentWidth = 1280
            _window.requestActivate()
            tryCompare(_window, "active", true)
        }

        function cleanup() {
            Theme.isEnabledEffects = false
        }

        function rssKiB() {
            const request = new XMLHttpRequest()
            request.open("GET", "file:///proc/self/status", false)
            request.send()
            return Number(/VmRSS:\s*(\d+)/.exec(request.responseText)[1])
        }

        function overlay() {
            return _statusDialog.Overlay.overlay
        }

        function openAndClose(dialog) {
            dialog.open()
            tryCompare(dialog, "opened", true)
            waitForRendering(_window.contentItem)
            dialog.close()
            tryCompare(dialog, "visible", false)
        }

        // The kit's error dialog, made and destroyed again for each opening.
        function openAndCloseErrorDialog() {
            UiUtils.showErrorDialog(_page, "Ошибка", "Нет связи")
            const accept = findChild(overlay(), "statusdialog.accept_button")
            verify(accept)
            waitForRendering(_window.contentItem)
            accept.clicked()
            tryVerify(() => !findChild(overlay(), "statusdialog.accept_button")
                      || !findChild(overlay(), "statusdialog.accept_button").visible)
        }

        function test_openingsKeepNoMemory() {
            const openers = [
                { name: "StatusDialog", run: () => openAndClose(_statusDialog) },
                { name: "UiUtils.showErrorDialog", run: openAndCloseErrorDialog },
                { name: "NumpadDialog", run: () => openAndClose(_numpadDialog) },
                { name: "KXTextAreaDialog", run: () => openAndClose(_textAreaDialog) },
                { name: "KXKeyboardDialog", run: () => openAndClose(_keyboardDialog) },
                { name: "SupportDialog", run: () => openAndClose(_supportDialog) }
            ]
            Theme.isEnabledEffects = true
            for (const opener of openers) {
                for (let i = 0; i < 5; ++i)
                    opener.run()
            }
            const start = rssKiB()
            const growths = []
            for (const opener of openers) {
                const before = rssKiB()
                for (let i = 0; i < openings; ++i)
                    opener.run()
                growths.push(opener.name + " " + Math.round((rssKiB() - before) / 1024) + " MB")
            }
            const grown = rssKiB() - start
            verify(grown < 20 * 1024, "memory grew by " + Math.round(grown / 1024) + " MB: "
                   + growths.join(", "))
        }
    }
}
