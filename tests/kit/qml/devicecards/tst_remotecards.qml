import QtQuick
import QtTest
import kx3UiKit
import "cardprobe.js" as Probe

Item {
    id: _root
    width: 1200
    height: 700

    function kktRoles(overrides) {
        return Object.assign({
            "name": "Касса бара", "deviceModel": "Атол 30Ф", "isOnline": true, "ownerTerminalName": "Bar",
            "terminalUserId": 17, "legalEntityName": "ООО Ромашка", "serialNumber": "00106101234567",
            "shiftStateName": "opened", "uuid": "rk-1", "index": 0
        }, overrides || {})
    }

    function printerRoles(overrides) {
        return Object.assign({
            "name": "Принтер бара", "type": "pos", "isOnline": true, "ownerTerminalName": "Bar",
            "terminalUserId": 17, "purposes": ["Чеки", "Кухня"], "uuid": "rp-1", "index": 0
        }, overrides || {})
    }

    Component {
        id: _kktComponent
        RemoteKktDelegate {
            width: 1100
        }
    }

    Component {
        id: _printerComponent
        RemotePrinterDelegate {
            width: 1100
        }
    }

    TestCase {
        id: _case
        name: "RemoteCards"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function kkt(overrides, extra) {
            const card = createTemporaryObject(_kktComponent, _root, Object.assign(_root.kktRoles(overrides), extra || {}))
            verify(card)
            return card
        }

        function printer(overrides, extra) {
            const card = createTemporaryObject(_printerComponent, _root,
                                               Object.assign(_root.printerRoles(overrides), extra || {}))
            verify(card)
            return card
        }

        function badgeTexts(card) {
            return Probe.badges(card).map(badge => [badge.text, badge.type])
        }

        function test_kktFunctions_data() {
            return [
                { tag: "opened", state: "opened", badge: "secondary", text: "Открыта" },
                { tag: "closed", state: "closed", badge: "attention", text: "Закрыта" },
                { tag: "expired", state: "expired", badge: "warning", text: "Смена истекла" },
                { tag: "empty", state: "", badge: "warning", text: "" },
                { tag: "Opened", state: "Opened", badge: "warning", text: "Opened" },
                { tag: "paused", state: "paused", badge: "warning", text: "paused" }
            ]
        }

        function test_kktFunctions(data) {
            const card = kkt({ "shiftStateName": data.state }, { "isFullShow": true })
            compare(card.shiftStateBadgeFormat(data.state), data.badge)
            compare(card.shiftStateNameFormat(data.state), data.text)
            const shift = Probe.badge(card, data.text)
            if (data.state === "") {
                compare(Probe.row(card, "Состояние смены"), null)
                compare(Probe.badges(card).length, 3, "no shift badge")
            } else {
                compare(shift.type, data.badge)
                compare(Probe.row(card, "Состояние смены").value, data.text)
            }
        }

        function test_kktRows_data() {
            return [
                { tag: "all", overrides: {}, rows: [["Терминал", "Bar"], ["Юрлицо", "ООО Ромашка"],
                                                   ["Заводской номер ККТ", "00106101234567"],
                                                   ["Состояние смены", "Открыта"]] },
                { tag: "terminal by id", overrides: { "ownerTerminalName": "" },
                  rows: [["Терминал", "ID 17"], ["Юрлицо", "ООО Ромашка"],
                         ["Заводской номер ККТ", "00106101234567"], ["Состояние смены", "Открыта"]] },
                { tag: "no legal entity", overrides: { "legalEntityName": "" },
                  rows: [["Терминал", "Bar"], ["Заводской номер ККТ", "00106101234567"],
                         ["Состояние смены", "Открыта"]] },
                { tag: "no serial", overrides: { "serialNumber": "" },
                  rows: [["Терминал", "Bar"], ["Юрлицо", "ООО Ромашка"], ["Состояние смены", "Открыта"]] },
                { tag: "offline", overrides: { "isOnline": false },
                  rows: [["Терминал", "Bar"], ["Юрлицо", "ООО Ромашка"],
                         ["Заводской номер ККТ", "00106101234567"]] },
                { tag: "no shift", overrides: { "shiftStateName": "" },
                  rows: [["Терминал", "Bar"], ["Юрлицо", "ООО Ромашка"],
                         ["Заводской номер ККТ", "00106101234567"]] }
            ]
        }

        function test_kktRows(data) {
            const card = kkt(data.overrides)
            compare(Probe.rowPairs(card), [], "a folded card has no body")
            card.isFullShow = true
            compare(Probe.rowPairs(card), data.rows)
            const rows = Probe.rows(card)
            tryCompare(card, "height", 44 + 8 + rows.reduce((sum, row) => sum + row.height, 0), 1000)
        }

        function test_kktBadges_data() {
            return [
                { tag: "online", overrides: {}, badges: [["ООО Ромашка", "info"], ["Открыта", "secondary"],
                                                        ["Терминал: Bar", "info"], ["В сети", "secondary"]] },
                { tag: "other terminal", overrides: { "ownerTerminalName": "" },
                  badges: [["ООО Ромашка", "info"], ["Открыта", "secondary"], ["Другой терминал", "info"],
                           ["В сети", "secondary"]] },
                { tag: "offline", overrides: { "isOnline": false, "shiftStateName": "closed" },
                  badges: [["ООО Ромашка", "info"], ["Терминал: Bar", "info"], ["Не в сети", "attention"]] },
                { tag: "no legal entity", overrides: { "legalEntityName": "" },
                  badges: [["Открыта", "secondary"], ["Терминал: Bar", "info"], ["В сети", "secondary"]] }
            ]
        }

        function test_kktBadges(data) {
            const card = kkt(data.overrides)
            compare(badgeTexts(card), data.badges)
        }

        function test_kktBadgePlaces() {
            const card = kkt()
            const online = Probe.badge(card, "В сети")
            const row = online.parent
            compare(row.width, card.width - 150)
            compare(online.x, row.width + 48, "all badges shown")
            // A hidden legal-entity badge still counts with its two margins.
            const noLegal = kkt({ "legalEntityName": "" })
            compare(Probe.badge(card, "Терминал: Bar").x - Probe.badge(noLegal, "Терминал: Bar").x, 24)
            compare(Probe.badge(card, "Открыта").x - Probe.badge(noLegal, "Открыта").x, 24)
            // Offline: the terminal and online badges move left by 16 + the hidden shift badge's width.
            const offline = kkt({ "isOnline": false })
            const shiftWidth = Probe.badge(card, "Открыта").width
            compare(Probe.badge(card, "Терминал: Bar").x - Probe.badge(offline, "Терминал: Bar").x, 16 + shiftWidth)
            compare(Probe.badge(offline, "Не в сети").x, row.width + 48 - 16 - shiftWidth)
        }

        function test_printerTypes_data() {
            return [
                { tag: "pos", type: "pos", text: "Чековый принтер" },
                { tag: "system", type: "system", text: "Системный принтер" },
                { tag: "zpl", type: "zpl", text: "Принтер этикеток" },
                { tag: "kkt", type: "kkt", text: "Принтер ККТ" },
                { tag: "empty", type: "", text: "" },
                { tag: "other", type: "laser", text: "laser" }
            ]
        }

        function test_printerTypes(data) {
            const card = printer({ "type": data.type }, { "isFullShow": true })
            compare(card.typeNameFormat(data.type), data.text)
            compare(Probe.row(card, "Тип").value, data.text)
            if (data.text !== "")
                compare(Probe.labels(card, data.text).filter(label => label.font.bold).length, 1)
        }

        function test_printerRows_data() {
            return [
                { tag: "two purposes", overrides: {}, rows: [["Терминал", "Bar"], ["Тип", "Чековый принтер"],
                                                            ["Печатает", "Чеки, Кухня"]] },
                { tag: "no purposes", overrides: { "purposes": [] }, rows: [["Терминал", "Bar"],
                                                                           ["Тип", "Чековый принтер"]] },
                { tag: "by id", overrides: { "ownerTerminalName": "", "purposes": ["A"] },
                  rows: [["Терминал", "ID 17"], ["Тип", "Чековый принтер"], ["Печатает", "A"]] }
            ]
        }

        function test_printerRows(data) {
            const card = printer(data.overrides, { "isFullShow": true })
            compare(Probe.rowPairs(card), data.rows)
        }

        function test_printerBadges() {
            const card = printer({ "isOnline": false, "ownerTerminalName": "" })
            compare(badgeTexts(card), [["Другой терминал", "info"], ["Не в сети", "attention"]])
            const online = Probe.badges(card)[1]
            compare(online.x, online.parent.width + 8, "ends at W - 142 + its width")
        }

        function test_clickTogglesAnywhereOnTheBand_data() {
            return [
                { tag: "name", x: 60 },
                { tag: "badge", x: -1 },
                { tag: "chevron", x: 1100 - 28 }
            ]
        }

        function test_clickTogglesAnywhereOnTheBand(data) {
            const card = kkt()
            waitForRendering(card)
            const x = data.x >= 0 ? data.x : Probe.badge(card, "В сети").mapToItem(card, 5, 0).x
            mouseClick(card, x, 22)
            verify(card.isFullShow)
            const full = 44 + 8 + Probe.rows(card).reduce((sum, row) => sum + row.height, 0)
            const chevron = Probe.images(card, "arrow-down-blue.svg")[0]
            Probe.followFold(_case, card, chevron, full, 180)
            mouseClick(card, 600, full - 10)
            verify(card.isFullShow, "the body takes no clicks")
            mouseClick(card, x, 22)
            Probe.followFold(_case, card, chevron, 44, 0)
        }

        function test_createdOpen() {
            const card = printer({}, { "isFullShow": true })
            waitForRendering(card)
            const full = 44 + 8 + Probe.rows(card).reduce((sum, row) => sum + row.height, 0)
            compare(card.height, full)
            compare(Probe.images(card, "arrow-down-blue.svg")[0].rotation, 180)
        }

        function test_openCardFollowsItsData() {
            const card = kkt()
            card.isFullShow = true
            const full = 44 + 8 + Probe.rows(card).reduce((sum, row) => sum + row.height, 0)
            tryCompare(card, "height", full, 1000)
            card.serialNumber = ""
            verify(card.isFullShow)
            const shorter = 44 + 8 + Probe.rows(card).reduce((sum, row) => sum + row.height, 0)
            verify(shorter < full)
            tryCompare(card, "height", shorter, 1000)
        }

        function test_lastDividerIsCutOff() {
            const card = printer({}, { "isFullShow": true })
            waitForRendering(card)
            const rows = Probe.rows(card)
            const last = rows[rows.length - 1]
            compare(last.mapToItem(card, 0, 0).y + last.height, card.height)
        }

        function test_textsArePlain() {
            const markup = "<b>Bar</b><img src=\"qrc:/kx3uikit/icons/pen-white.svg\" width=\"300\" height=\"300\">"
            const card = kkt({ "ownerTerminalName": markup, "name": markup }, { "isFullShow": true })
            for (const label of Probe.labels(card, markup)) {
                compare(label.textFormat, Text.PlainText)
                verify(label.implicitHeight < 100)
            }
            compare(Probe.labels(card, markup).length, 2, "name and terminal row")
            compare(Probe.badge(card, "Терминал: " + markup).height, 24)
        }
    }
}
