import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 800
    height: 600

    // A button of the host's screen, outside the card.
    Rectangle {
        id: _hostButton
        x: 10
        y: 10
        width: 100
        height: 40
        property int presses: 0
        MouseArea {
            anchors.fill: parent
            onPressed: _hostButton.presses++
        }
    }

    Component {
        id: _dialogComponent
        RemoteControlDialog {}
    }

    SignalSpy {
        id: _closeSpy
        signalName: "closeClicked"
    }

    TestCase {
        name: "RemoteControlDialog"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            Theme.theme = "dark"
            _hostButton.presses = 0
        }

        function compareColor(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + " instead of " + expected)
        }

        function openDialog() {
            const dialog = createTemporaryObject(_dialogComponent, _root)
            verify(dialog)
            _closeSpy.clear()
            _closeSpy.target = dialog
            dialog.open()
            tryCompare(dialog, "opened", true)
            return dialog
        }

        function views(dialog) {
            const column = dialog.contentItem.children[0]
            return { column: column, connecting: column.children[0], code: column.children[1],
                     error: column.children[2] }
        }

        function closeButton(dialog) {
            return dialog.contentItem.children[1]
        }

        function shownView(dialog) {
            const v = views(dialog)
            const shown = ["connecting", "code", "error"].filter(name => v[name].visible)
            verify(shown.length <= 1, "one view at most: " + shown)
            if (shown.length === 1)
                compare(v[shown[0]].y, 0, "the shown view starts at the top")
            return shown.length === 1 ? shown[0] : ""
        }

        function test_status_data() {
            return [
                { tag: "fresh card", calls: [], view: "connecting", status: "start", code: "", error: "" },
                { tag: "access code", calls: [["wait_connect_receiver", "007 123"]], view: "code",
                  status: "wait_connect_receiver", code: "007 123", error: "" },
                { tag: "a second code replaces the first",
                  calls: [["wait_connect_receiver", "111"], ["wait_connect_receiver", "222 333"]],
                  view: "code", status: "wait_connect_receiver", code: "222 333", error: "" },
                { tag: "start keeps the code", calls: [["wait_connect_receiver", "111"], ["start", "x"]],
                  view: "connecting", status: "start", code: "111", error: "" },
                { tag: "start then a new code",
                  calls: [["wait_connect_receiver", "111"], ["start"], ["wait_connect_receiver", "999"]],
                  view: "code", status: "wait_connect_receiver", code: "999", error: "" },
                { tag: "a numeric code", calls: [["wait_connect_receiver", 4512]], view: "code",
                  status: "wait_connect_receiver", code: "4512", error: "" },
                { tag: "error_start shows its text", calls: [["error_start", "Сервер недоступен"]],
                  view: "error", status: "error_start", code: "", error: "Сервер недоступен" },
                { tag: "error_connect stores its text", calls: [["error_connect", "Тайм-аут"]],
                  view: "", status: "error_connect", code: "", error: "Тайм-аут" },
                { tag: "error_connect then error_start without text",
                  calls: [["error_connect", "Тайм-аут"], ["error_start"]],
                  view: "error", status: "error_start", code: "", error: "Тайм-аут" },
                { tag: "error_start replaces an older text",
                  calls: [["error_connect", "Тайм-аут"], ["error_start", "Отказ"]],
                  view: "error", status: "error_start", code: "", error: "Отказ" },
                { tag: "start keeps the error text", calls: [["error_start", "Отказ"], ["start", "y"]],
                  view: "connecting", status: "start", code: "", error: "Отказ" },
                { tag: "status without a view", calls: [["connected", "z"]], view: "", status: "connected",
                  code: "", error: "" },
                { tag: "statuses are case-sensitive", calls: [["Start"]], view: "", status: "Start",
                  code: "", error: "" }
            ]
        }

        function test_status(data) {
            const dialog = openDialog()
            for (const call of data.calls)
                dialog.setStatus.apply(dialog, call)
            compare(dialog.status, data.status)
            compare(dialog.accessCode, data.code)
            compare(dialog.errorString, data.error)
            compare(shownView(dialog), data.view)
            const v = views(dialog)
            if (data.view === "connecting") {
                const spinner = v.connecting.children[1]
                verify(spinner.visible)
                compare(spinner.width, 60)
                compare(spinner.x, (v.column.width - 60) / 2)
                compare(v.connecting.children[0].text, "Устанавливается соединение с сервером")
            } else if (data.view === "code") {
                const code = v.code.children[0].children[1]
                compare(code.text, data.code)
                compare(v.code.children[0].children[0].text, "Сообщите этот код сотруднику технической поддержки")
                compare(v.code.children[1].text, "Ожидание подключения сотрудника")
            } else if (data.view === "error") {
                compare(v.error.children[0].text, "Не удалось подключиться к серверу")
                compare(v.error.children[1].text, data.error)
            }
            verify(closeButton(dialog).visible)
            verify(dialog.opened)
        }

        function test_codeLook() {
            const dialog = openDialog()
            dialog.setStatus("wait_connect_receiver", "<b>00 42</b>")
            const code = views(dialog).code.children[0].children[1]
            compare(code.textFormat, Text.PlainText)
            compare(code.text, "<b>00 42</b>")
            compare(code.font.pixelSize, 24)
            compare(code.font.bold, true)
            compare(code.font.letterSpacing, 2)
            compare(code.wrapMode, Text.NoWrap)
            compare(code.elide, Text.ElideNone)
            compare(code.horizontalAlignment, Text.AlignHCenter)
            compare(code.lineCount, 1)
            compare(code.width, views(dialog).column.width)
            dialog.setStatus("error_start", "<i>нет</i>")
            compare(views(dialog).error.children[1].textFormat, Text.PlainText)
        }

        function test_geometry() {
            const dialog = openDialog()
            compare(dialog.width, 384)
            compare(dialog.height, 180)
            compare(dialog.x, (800 - 384) / 2)
            compare(dialog.y, (600 - 180) / 2)
            compare(dialog.background.radius, 10)
            compareColor(dialog.background.color, Theme.colorBackgroundPrimary, "card")
            const v = views(dialog)
            compare(v.column.x, 20)
            compare(v.column.y, 20)
            compare(v.column.width, dialog.contentItem.width - 40)
            const button = closeButton(dialog)
            compare(button.width, 20)
            compare(button.x, dialog.contentItem.width - 20)
            compare(button.y, 0)
            compare(button.source, "qrc:/kx3uikit/icons/exit-white.svg")
            dialog.setStatus("error_start", "Очень длинное описание ошибки подключения к серверу удалённого доступа, "
                             + "которое не помещается в одну строку карточки")
            verify(v.error.children[1].lineCount > 1)
            compare(dialog.height, 180)
        }

        function test_closeButtonOnlyReports() {
            const dialog = openDialog()
            for (const status of ["start", "wait_connect_receiver", "error_start", "nothing"]) {
                dialog.setStatus(status, "1")
                mouseClick(closeButton(dialog))
            }
            compare(_closeSpy.count, 4)
            verify(dialog.opened)
        }

        function test_neverClosesByItself() {
            const dialog = openDialog()
            keyClick(Qt.Key_Escape)
            mouseClick(_hostButton)
            wait(50)
            verify(dialog.opened)
            // Not modal: the host's button under the dimmer still takes the press.
            compare(_hostButton.presses, 1)
            compare(dialog.modal, false)
            compare(dialog.dim, true)
        }

        function test_dimmer() {
            openDialog()
            // "#80000000" over the white window.
            const dimmed = Qt.color(grabImage(_root).pixel(400, 40))
            verify(Math.abs(dimmed.r - 0.5) < 0.03 && Math.abs(dimmed.b - 0.5) < 0.03, "dimmed: " + dimmed)
        }

        function test_reopenKeepsTheView() {
            const dialog = openDialog()
            dialog.setStatus("wait_connect_receiver", "555")
            dialog.close()
            tryCompare(dialog, "visible", false)
            compare(dialog.status, "wait_connect_receiver")
            dialog.open()
            tryCompare(dialog, "opened", true)
            compare(shownView(dialog), "code")
            compare(dialog.accessCode, "555")
        }

        function test_lightTheme() {
            Theme.theme = "light"
            const dialog = openDialog()
            compareColor(dialog.background.color, "#FFFFFF", "card")
            compareColor(views(dialog).connecting.children[0].color, "#404040", "text")
            compare(closeButton(dialog).source, "qrc:/kx3uikit/icons/exit-white.svg")
        }

        function test_parentIsTheOverlay() {
            const holder = createTemporaryQmlObject("import QtQuick; Item { x: 500; y: 400; width: 50; height: 50 }", _root)
            const dialog = createTemporaryObject(_dialogComponent, holder)
            dialog.open()
            tryCompare(dialog, "opened", true)
            compare(dialog.x, (800 - 384) / 2)
            compare(dialog.y, (600 - 180) / 2)
        }
    }
}
