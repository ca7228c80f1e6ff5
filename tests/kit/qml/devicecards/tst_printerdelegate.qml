import QtQuick
import QtTest
import kx3UiKit
import "cardprobe.js" as Probe

Item {
    id: _root
    width: 1000
    height: 700

    function roles(overrides) {
        return Object.assign({
            "actions": {}, "info": [], "jsonData": "{}", "name": "Принтер кухни", "type": "pos",
            "uuid": "printer-1"
        }, overrides || {})
    }

    readonly property var threeRows: [
        { "key": "Модель", "value": "Epson TM-T20" },
        { "key": "Адрес", "value": "192.168.0.15:9100" },
        { "key": "Ошибка", "value": "Нет бумаги", "colorText": Theme.colorRed }
    ]

    Component {
        id: _cardComponent
        PrinterDelegate {
            width: 900
        }
    }

    // A host whose model holds the rows' lists, as a list view would hand them over.
    ListModel {
        id: _printers
    }

    ListView {
        id: _list
        y: 300
        width: 900
        height: 300
        model: _printers
        delegate: PrinterDelegate {}
    }

    SignalSpy {
        id: _actionSpy
        signalName: "actionClicked"
    }

    SignalSpy {
        id: _editSpy
        signalName: "editClicked"
    }

    SignalSpy {
        id: _removeSpy
        signalName: "removeClicked"
    }

    TestCase {
        id: _case
        name: "PrinterDelegate"
        when: windowShown

        property var card: null

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            _printers.clear()
            for (const spy of [_actionSpy, _editSpy, _removeSpy])
                spy.clear()
        }

        function createCard(overrides) {
            card = createTemporaryObject(_cardComponent, _root, _root.roles(overrides))
            verify(card)
            for (const spy of [_actionSpy, _editSpy, _removeSpy])
                spy.target = card
            return card
        }

        function chevron() {
            return Probe.images(card, "arrow-down-blue.svg")[0]
        }

        function clickBand(x) {
            mouseClick(card, x, card.shortHeight / 2)
        }

        function test_typeBadge_data() {
            return [
                { tag: "kkt", type: "kkt", text: "ККТ" },
                { tag: "pos", type: "pos", text: "ESC/POS" },
                { tag: "zpl", type: "zpl", text: "ZLP" },
                { tag: "system", type: "system", text: "Системный принтер" },
                { tag: "upper case", type: "KKT", text: "" },
                { tag: "unknown", type: "laser", text: "" },
                { tag: "object member", type: "constructor", text: "" }
            ]
        }

        function test_typeBadge(data) {
            createCard({ "type": data.type })
            const badge = Probe.badges(card)[0]
            compare(badge.text, data.text)
            compare(badge.type, "info")
            compare(badge.size, "m")
        }

        function test_availability_data() {
            const cashdrawer = { "cashdrawer": true }
            return [
                { tag: "nothing", actions: {}, info: [], available: false, height: 44 },
                { tag: "actions null", actions: null, info: [], available: false, height: 44 },
                { tag: "actions undefined", actions: undefined, info: undefined, available: false, height: 44 },
                { tag: "flag false", actions: { "cashdrawer": false }, info: [], available: false, height: 44 },
                { tag: "other flag", actions: { "calibrate": true }, info: [], available: false, height: 44 },
                { tag: "cash drawer", actions: cashdrawer, info: [], available: true, height: 44 + 8 + 32 + 8 },
                { tag: "three rows", actions: {}, info: _root.threeRows, available: true, rows: 3 },
                { tag: "both", actions: cashdrawer, info: _root.threeRows, available: true, rows: 3, button: true }
            ]
        }

        function test_availability(data) {
            failOnWarning(/TypeError|Unable to assign|undefined/)
            createCard({ "actions": data.actions, "info": data.info })
            compare(card.isAvailableFull, data.available)
            compare(chevron().visible, data.available)
            compare(Probe.button(card, "Открыть денежный ящик"), null, "no body while folded")
            clickBand(100)
            compare(card.isFullShow, data.available, "the band toggles only while there is a body")
            compare(Probe.button(card, "Открыть денежный ящик") !== null, data.height === 92 || !!data.button)
            if (!data.available) {
                wait(300)
                compare(card.height, 44)
                return
            }
            const rows = Probe.rows(card)
            const expected = data.height !== undefined ? data.height
                : 44 + 8 + (data.button ? 32 : 0) + rows.reduce((sum, row) => sum + row.height, 0) + 8
            compare(rows.length, data.rows || 0)
            tryCompare(card, "height", expected, 1000)
        }

        function test_rows() {
            createCard({ "info": _root.threeRows, "isFullShow": true })
            compare(Probe.rowPairs(card), [["Модель", "Epson TM-T20"], ["Адрес", "192.168.0.15:9100"],
                                           ["Ошибка", "Нет бумаги"]])
            const rows = Probe.rows(card)
            verify(Qt.colorEqual(rows[0].valueColor, Theme.colorTextPrimary))
            verify(Qt.colorEqual(rows[2].valueColor, Theme.colorRed))
            // Each row starts at the previous row's divider.
            compare(rows[1].y, rows[0].y + rows[0].height)
            const key = Probe.labels(card, "Ошибка")[0]
            verify(Qt.colorEqual(key.color, Theme.colorTextSecondary))
            compare(key.width, 400)
        }

        function test_rowsFromAListModelRole() {
            const rows = _root.threeRows.map(row => Object.assign({}, row, { "colorText": "#EC4D74" }))
            _printers.append(_root.roles({ "info": rows, "actions": { "cashdrawer": true } }))
            tryVerify(() => _list.itemAtIndex(0) !== null)
            card = _list.itemAtIndex(0)
            compare(card.width, _list.width)
            verify(card.isAvailableFull)
            card.isFullShow = true
            compare(Probe.rowPairs(card).length, 3)
            compare(Probe.rowPairs(card)[1], ["Адрес", "192.168.0.15:9100"])
            verify(Qt.colorEqual(Probe.rows(card)[2].valueColor, Theme.colorRed))
            verify(Probe.button(card, "Открыть денежный ящик"))
            _printers.setProperty(0, "info", [])
            tryCompare(Probe.rows(card), "length", 0)
        }

        function test_entryWithoutKeyOrValue() {
            failOnWarning(/TypeError|Unable to assign/)
            createCard({ "info": [{ "value": 5 }, { "key": "Только ключ" }], "isFullShow": true })
            compare(Probe.rowPairs(card), [["", "5"], ["Только ключ", ""]])
        }

        function test_signalsCarryNoUuid_data() {
            return [
                { tag: "edit", icon: "pen-white.svg", spy: "edit" },
                { tag: "remove", icon: "trash-white.svg", spy: "remove" }
            ]
        }

        function test_signalsCarryNoUuid(data) {
            createCard({ "info": _root.threeRows })
            const button = Probe.images(card, data.icon)[0].parent.parent
            mouseClick(button)
            const spy = data.spy === "edit" ? _editSpy : _removeSpy
            compare(spy.count, 1)
            compare(spy.signalArguments[0].length, 0)
            compare(_editSpy.count + _removeSpy.count, 1)
            verify(!card.isFullShow, "the buttons never fold the card")
        }

        function test_cashDrawer() {
            createCard({ "actions": { "cashdrawer": true } })
            clickBand(100)
            tryCompare(card, "height", 92, 1000)
            const button = Probe.button(card, "Открыть денежный ящик")
            compare(button.type, "secondary")
            compare(button.size, "xs")
            mouseClick(button)
            compare(_actionSpy.count, 1)
            compare(_actionSpy.signalArguments[0].length, 1)
            compare(_actionSpy.signalArguments[0][0], "cashdrawer")
        }

        function test_badgeTogglesAndAnimations() {
            createCard({ "info": _root.threeRows })
            waitForRendering(card)
            const badge = Probe.badges(card)[0]
            mouseClick(badge)
            verify(card.isFullShow)
            const full = 44 + 16 + Probe.rows(card).reduce((sum, row) => sum + row.height, 0)
            Probe.followFold(_case, card, chevron(), full, 180)
            mouseClick(badge)
            Probe.followFold(_case, card, chevron(), 44, 0)
        }

        function test_losingTheBodyWhileOpen() {
            createCard({ "info": _root.threeRows, "actions": { "cashdrawer": true } })
            card.isFullShow = true
            card.info = []
            card.actions = {}
            verify(!card.isAvailableFull)
            tryCompare(card, "height", 44 + 16, 1000)
            verify(card.isFullShow, "stays open")
            verify(!chevron().visible)
            clickBand(100)
            verify(card.isFullShow, "no click area without a body")
        }

        function test_chevronSlotKeepsButtonsInPlace() {
            createCard({})
            const pen = Probe.images(card, "pen-white.svg")[0].parent.parent
            const x = pen.mapToItem(card, 0, 0).x
            card.actions = { "cashdrawer": true }
            compare(pen.mapToItem(card, 0, 0).x, x)
            // Right group: ... pen, 8, trash, 8, chevron slot 32, 8 to the edge.
            compare(x, card.width - 8 - 32 - 8 - 32 - 8 - 32)
        }

        function test_nameIsPlainText() {
            createCard({ "name": "<b>Принтер</b><img src=\"qrc:/kx3uikit/icons/pen-white.svg\" width=\"300\" height=\"300\">" })
            const label = Probe.labels(card, card.name)[0]
            compare(label.textFormat, Text.PlainText)
            verify(label.implicitHeight < 100)
        }
    }
}
