import QtQuick
import QtTest
import kx3UiKit
import "cardprobe.js" as Probe

Item {
    id: _root
    width: 1000
    height: 600

    function roles(overrides) {
        return Object.assign({
            "actions": {}, "info": [], "jsonData": null, "lastStatus": { "message": "Готов", "isError": false },
            "name": "Сканер 1", "type": "com", "uuid": "scan-1"
        }, overrides || {})
    }

    Component {
        id: _cardComponent
        ScannerDelegate {
            width: 900
        }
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
        name: "ScannerDelegate"
        when: windowShown

        property var card: null

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            Theme.theme = "dark"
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

        function test_connectionBadge_data() {
            return [
                { tag: "com", type: "com", text: "COM" },
                { tag: "keyboard", type: "keyboard", text: "HID" },
                { tag: "bluetooth", type: "bluetooth", text: "Bluetooth" },
                { tag: "camera", type: "camera", text: "Камера" },
                { tag: "COM", type: "COM", text: "unknown" },
                { tag: "Camera", type: "Camera", text: "unknown" },
                { tag: "empty", type: "", text: "unknown" }
            ]
        }

        function test_connectionBadge(data) {
            createCard({ "type": data.type, "lastStatus": null })
            const badges = Probe.badges(card)
            compare(badges.length, 1)
            compare(badges[0].text, data.text)
            compare(badges[0].type, "info")
        }

        function test_statusBadge_data() {
            return [
                { tag: "ok", status: { "message": "Готов", "isError": false }, text: "Готов", type: "secondary" },
                { tag: "error", status: { "message": "Нет связи", "isError": true }, text: "Нет связи", type: "attention" },
                { tag: "no isError", status: { "message": "Готов" }, text: "Готов", type: "secondary" },
                { tag: "error without message", status: { "message": "", "isError": true } },
                { tag: "no message", status: { "isError": true } },
                { tag: "null", status: null },
                { tag: "undefined", status: undefined }
            ]
        }

        function test_statusBadge(data) {
            failOnWarning(/TypeError|Unable to assign/)
            createCard({ "lastStatus": data.status })
            const badges = Probe.badges(card)
            compare(badges.length, data.text ? 2 : 1)
            if (data.text) {
                compare(badges[0].text, data.text)
                compare(badges[0].type, data.type)
                compare(badges[0].size, "m")
            }
        }

        function test_statusBadgeDoesNotMoveTheButtons() {
            createCard({ "lastStatus": null })
            const pen = Probe.images(card, "pen-white.svg")[0].parent.parent
            const x = pen.mapToItem(card, 0, 0).x
            compare(x, card.width - 8 - 32 - 8 - 32 - 8 - 32)
            const connection = Probe.badges(card)[0]
            compare(connection.mapToItem(card, 0, 0).x + connection.width, x - 8 - 16 - 8)
        }

        function test_body_data() {
            const rows = [{ "key": "Порт", "value": "/dev/ttyS0" }, { "key": "Скорость", "value": "9600" }]
            return [
                { tag: "nothing", actions: {}, info: [], available: false },
                { tag: "actions null", actions: null, info: null, available: false },
                { tag: "calibrate false", actions: { "calibrate": false }, info: [], available: false },
                { tag: "calibrate", actions: { "calibrate": true }, info: [], available: true, button: true },
                { tag: "rows", actions: {}, info: rows, available: true, rows: 2 },
                { tag: "both", actions: { "calibrate": true }, info: rows, available: true, button: true, rows: 2 }
            ]
        }

        function test_body(data) {
            failOnWarning(/TypeError|Unable to assign/)
            createCard({ "actions": data.actions, "info": data.info })
            compare(card.isAvailableFull, data.available)
            compare(chevron().visible, data.available)
            mouseClick(card, 300, 22)
            compare(card.isFullShow, data.available)
            if (!data.available) {
                wait(300)
                compare(card.height, 44)
                return
            }
            const rows = Probe.rows(card)
            compare(rows.length, data.rows || 0)
            const expected = 44 + 8 + (data.button ? 32 : 0) + rows.reduce((sum, row) => sum + row.height, 0) + 8
            if (!data.rows)
                compare(expected, 92)
            tryCompare(card, "height", expected, 1000)
            if (data.button) {
                mouseClick(Probe.button(card, "Калибровать"))
                compare(_actionSpy.count, 1)
                compare(_actionSpy.signalArguments[0][0], "scan-1")
                compare(_actionSpy.signalArguments[0][1], "calibrate")
            }
        }

        function test_buttonsCarryUuidAndFollowTheTheme_data() {
            return [
                { tag: "edit dark", theme: "dark", icon: "pen-white.svg", edit: 1 },
                { tag: "remove dark", theme: "dark", icon: "trash-white.svg", edit: 0 },
                { tag: "edit light", theme: "light", icon: "pen-gray.svg", edit: 1 },
                { tag: "remove light", theme: "light", icon: "trash-gray.svg", edit: 0 }
            ]
        }

        function test_buttonsCarryUuidAndFollowTheTheme(data) {
            createCard({ "uuid": "scan-5", "info": [{ "key": "a", "value": "b" }] })
            Theme.theme = data.theme
            compare(Probe.images(card, "scanner-gray.svg").length, 1)
            mouseClick(Probe.images(card, data.icon)[0].parent.parent)
            compare(_editSpy.count, data.edit)
            compare(_removeSpy.count, 1 - data.edit)
            compare((data.edit ? _editSpy : _removeSpy).signalArguments[0][0], "scan-5")
            verify(!card.isFullShow)
        }

        function test_twoQuickClicksLeaveItClosed() {
            createCard({ "actions": { "calibrate": true } })
            waitForRendering(card)
            mouseClick(card, 300, 22)
            for (let i = 0; i < 400 && card.height === 44; ++i)
                wait(5)
            const midway = card.height
            verify(midway > 44 && midway < 92, "midway " + midway)
            mouseClick(card, 300, 22)
            verify(!card.isFullShow)
            // From where it stood back down, never higher.
            let highest = card.height
            for (let i = 0; i < 400 && card.height !== 44; ++i) {
                wait(5)
                highest = Math.max(highest, card.height)
            }
            compare(highest, midway)
            compare(card.height, 44)
        }

        function test_rowValuesArePlainAndColoured() {
            createCard({ "info": [{ "key": "Ошибка", "value": "<b>нет</b>", "colorText": "#EC4D74" }],
                         "isFullShow": true })
            const row = Probe.rows(card)[0]
            verify(Qt.colorEqual(row.valueColor, Theme.colorRed))
            const label = Probe.labels(card, "<b>нет</b>")[0]
            compare(label.textFormat, Text.PlainText)
        }
    }
}
