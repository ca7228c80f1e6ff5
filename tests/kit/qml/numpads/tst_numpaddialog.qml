import QtQuick
import QtQuick.Controls
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 800
    height: 700

    Rectangle {
        id: _page
        anchors.fill: parent
        color: "white"
    }

    NumpadDialog {
        id: _dialog
        backgroundItem: _page
        textWarning: "Введите количество"
        currency: "кг"
    }

    // Host double: records what a closeClicked handler sees of the field.
    QtObject {
        id: _host
        property var counts: []
        property var cashSeen: []
        property var openSeen: []

        function reset() {
            counts = []
            cashSeen = []
            openSeen = []
        }
    }

    Connections {
        target: _dialog
        function onCloseClicked(count) {
            _host.counts = _host.counts.concat([count])
            _host.cashSeen = _host.cashSeen.concat([_dialog.input.cash])
            _host.openSeen = _host.openSeen.concat([_dialog.opened])
        }
    }

    TestCase {
        id: _case
        name: "NumpadDialog"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function init() {
            _host.reset()
            _dialog.visibleWarning = false
            _dialog.input.cash = ""
            _dialog.numpad.enableComma = true
        }

        function cleanup() {
            _dialog.close()
            tryCompare(_dialog, "visible", false)
        }

        function openDialog() {
            _dialog.open()
            tryCompare(_dialog, "opened", true)
            waitForRendering(_dialog.contentItem)
        }

        function overlay() {
            return _dialog.Overlay.overlay
        }

        function part(name) {
            const item = findChild(overlay(), name)
            verify(item, name)
            return item
        }

        function press(keys) {
            for (const key of keys) {
                const name = key === "," ? "comma" : (key === "<" ? "delete" : "digit" + key)
                mouseClick(part("numpad." + name))
            }
        }

        function accept() {
            mouseClick(part("statusdialog.accept_button"))
        }

        function warningText() {
            return part("numpaddialog.warning").text
        }

        function test_accept_data() {
            return [
                { tag: "nothing typed", keys: "", refused: true },
                { tag: "zero", keys: "0", shown: "0,", refused: true },
                { tag: "zero with zero decimals", keys: "0000", shown: "0,000", refused: true },
                { tag: "zero shortened", keys: "0<", shown: "0", refused: true },
                { tag: "a thousandth", keys: "0001", shown: "0,001", count: 0.001 },
                { tag: "trailing comma", keys: "12,", shown: "12,", count: 12 },
                { tag: "decimals", keys: "7,25", shown: "7,25", count: 7.25 },
                { tag: "five digits", keys: "99999,999", shown: "99999,999", count: 99999.999 },
                { tag: "host point", cash: "2.5", count: 2.5 },
                { tag: "host leading blank", cash: " 4,5", count: 4.5 },
                { tag: "host trailing text", cash: "12abc", count: 12 },
                { tag: "host negative", cash: "-3", count: -3 },
                { tag: "host not a number", cash: "abc", refused: true },
                { tag: "host lone separator", cash: ",", refused: true },
                { tag: "host infinity", cash: "Infinity", refused: true },
                { tag: "host blank", cash: "   ", refused: true }
            ]
        }

        function test_accept(data) {
            if (data.cash !== undefined)
                _dialog.input.cash = data.cash
            openDialog()
            press(data.keys || "")
            if (data.shown !== undefined)
                compare(_dialog.input.cash, data.shown)
            const typed = _dialog.input.cash
            accept()
            if (data.refused) {
                compare(_host.counts.length, 0)
                verify(_dialog.opened, "stays open")
                verify(_dialog.visibleWarning)
                compare(warningText(), "Введите количество")
                compare(_dialog.input.cash, typed, "entry kept as typed")
            } else {
                compare(_host.counts.length, 1)
                compare(typeof _host.counts[0], "number")
                fuzzyCompare(_host.counts[0], data.count, 1e-9)
                compare(_host.cashSeen, [typed], "the handler sees the accepted text")
                compare(_host.openSeen, [true], "emitted before the close")
                tryCompare(_dialog, "visible", false)
                compare(_dialog.input.cash, "")
                verify(!_dialog.visibleWarning)
            }
        }

        function test_closeWithoutSignal_data() {
            return [
                { tag: "reject button", how: "reject" },
                { tag: "escape", how: "escape" },
                { tag: "press outside", how: "outside" }
            ]
        }

        function test_closeWithoutSignal(data) {
            openDialog()
            press("42")
            if (data.how === "reject")
                mouseClick(part("statusdialog.reject_button"))
            else if (data.how === "escape")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(_root, 10, 10)
            tryCompare(_dialog, "visible", false)
            compare(_host.counts.length, 0)
            compare(_dialog.input.cash, "")
        }

        function test_preset_data() {
            return [
                { tag: "accepted at once", keys: "", count: 3, reset: true },
                { tag: "digit replaces", keys: "5", shown: "5", count: 5 },
                { tag: "comma replaces", keys: ",5", shown: "0,5", count: 0.5 },
                { tag: "delete then digit", preset: "34", keys: "<", shown: "3", count: 3, reset: true },
                { tag: "delete then digit replaces", preset: "34", keys: "<7", shown: "7", count: 7 }
            ]
        }

        function test_preset(data) {
            _dialog.input.cash = data.preset || "3"
            openDialog()
            compare(part("numpadinput.cash").text, data.preset || "3")
            verify(_dialog.input.resetInput)
            press(data.keys)
            if (data.shown !== undefined)
                compare(_dialog.input.cash, data.shown)
            compare(_dialog.input.resetInput, data.reset === true)
            accept()
            compare(_host.counts, [data.count])
        }

        function test_warningStaysSet() {
            openDialog()
            compare(warningText(), " ")
            const lineHeight = part("numpaddialog.warning").height
            verify(lineHeight > 0)
            accept()
            compare(warningText(), "Введите количество")
            compare(part("numpaddialog.warning").height, lineHeight)
            press("5")
            verify(_dialog.visibleWarning, "typing leaves it")
            accept()
            compare(_host.counts, [5])
            verify(_dialog.visibleWarning, "a later accepted entry leaves it")
            tryCompare(_dialog, "visible", false)
            openDialog()
            compare(warningText(), "Введите количество", "still shown after reopening")
            _dialog.visibleWarning = false
            compare(warningText(), " ")
        }

        function test_emptyWarningTextStillRefuses() {
            _dialog.textWarning = ""
            openDialog()
            accept()
            verify(_dialog.opened)
            compare(_host.counts.length, 0)
            _dialog.textWarning = "Введите количество"
        }

        function test_wholeQuantities() {
            _dialog.numpad.enableComma = false
            openDialog()
            verify(!part("numpad.comma").visible)
            press("7")
            accept()
            compare(_host.counts, [7])
        }

        function test_geometry() {
            openDialog()
            compare(_dialog.width, 356)
            compare(_dialog.x, (800 - 356) / 2)
            compare(_dialog.y, (700 - _dialog.height) / 2)
            compare(_dialog.margins, 8)
            const card = part("numpaddialog.card")
            const footer = part("statusdialog.accept_button").parent
            compare(_dialog.height, card.height + 90)
            compare(footer.height, 90)
            compare(footer.y, card.height)
            compare(footer.width, 356)
            verify(Qt.colorEqual(footer.color, Theme.colorBackgroundBasic))
            compare(card.radius, 12)
            verify(Qt.colorEqual(card.color, Theme.colorBackgroundBasic))

            const input = _dialog.input
            const inCard = input.mapToItem(card, 0, 0)
            compare([inCard.x, inCard.y], [8, 8])
            compare(input.width, 340)
            compare(input.height, 104)
            verify(Qt.colorEqual(input.color, Theme.colorBackgroundMain))
            compare(part("numpadinput.title").text, "Количество")
            compare(part("numpadinput.currency").text, "кг")

            const warning = part("numpaddialog.warning")
            const warningAt = warning.mapToItem(card, 0, 0)
            compare(warningAt.y, 8 + 104 + 24)
            fuzzyCompare(warningAt.x + warning.width / 2, 356 / 2, 0.5)
            compare(warning.font.pixelSize, 16)
            verify(Qt.colorEqual(warning.color, Theme.colorRedNeutral))

            const pad = _dialog.numpad
            const padAt = pad.mapToItem(card, 0, 0)
            compare(padAt.x, (356 - 240) / 2)
            compare(padAt.y, warningAt.y + warning.height)
            compare(card.height, padAt.y + 328 + 32 + 8)
        }

        function test_dimmer() {
            openDialog()
            verify(_dialog.modal)
            let dimmer = null
            for (let i = 0; i < overlay().children.length; ++i) {
                const item = overlay().children[i]
                if (item.visible && item.color !== undefined && Qt.colorEqual(item.color, "#AA000000"))
                    dimmer = item
            }
            verify(dimmer, "dimmer of #AA000000")
            compare(dimmer.children[0].source, _page)
        }
    }
}
