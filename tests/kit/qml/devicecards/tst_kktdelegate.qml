import QtQuick
import QtTest
import kx3UiKit
import "cardprobe.js" as Probe
import "../probes/itemsearch.js" as ItemSearch

Item {
    id: _root
    width: 1200
    height: 900

    readonly property var signalNames: ["openShiftClicked", "closeShiftClicked", "ofdDiagnosticsClicked",
        "xReportClicked", "massOperationClicked", "syncTime", "editClicked", "removeClicked", "actionClicked"]

    function roles(overrides) {
        return Object.assign({
            "configurationVersion": "3.1", "deviceModel": "Атол 30Ф", "ffdVersion": "1.2",
            "firmwareVersion": "5.8", "fnContainsKeysUpdaterServerUri": false, "fnCriticalError": false,
            "fnError": "", "fnFfdVersion": "1.2", "fnLivePhase": "fiscal", "fnMemoryOverflow": false,
            "fnNeedReplacement": false, "fnNumber": "9960440301234567", "fnNumberOfRegistrations": "2",
            "fnOfdTimeout": false, "fnRegistrationsRemaining": "28", "fnResourceExhausted": false,
            "fnStateDescription": "", "fnValidityDate": 1798761600, "fnVersion": "fn-1.1", "index": 0,
            "isBusy": false, "isConnected": true, "lastSuccessConnectionAt": 1767189900,
            "legalEntityName": "ООО Ромашка", "modelCode": 57, "name": "Касса 1", "networkError": "",
            "notSentCount": 0, "ofdError": "", "ofdName": "Такском", "receiptLineLength": 48,
            "receiptLineLengthPix": 576, "registrationNumber": "0001234567012345",
            "serialNumber": "00106101234567", "shiftStateName": "closed", "type": "atol",
            "uuid": "kkt-uuid-1"
        }, overrides || {})
    }

    Component {
        id: _cardComponent
        KktDelegate {
            width: 1100
        }
    }

    Component {
        id: _spyComponent
        SignalSpy {}
    }

    TestCase {
        id: _case
        name: "KktDelegate"
        when: windowShown

        property var card: null
        property var spies: ({})

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            Theme.theme = "dark"
        }

        function createCard(overrides, extra) {
            card = createTemporaryObject(_cardComponent, _root, Object.assign(_root.roles(overrides), extra || {}))
            verify(card)
            spies = {}
            for (const name of _root.signalNames)
                spies[name] = createTemporaryObject(_spyComponent, _case, { "target": card, "signalName": name })
            return card
        }

        function unfold() {
            card.isFullShow = true
            tryCompare(card, "height", card.shortHeight + bodyHeight(), 2000)
        }

        function bodyHeight() {
            // Gap 8, action row 48, then every shown row's text row (its divider lies outside it).
            return 8 + 48 + Probe.rows(card).reduce((sum, row) => sum + row.height, 0)
        }

        function clickHeader(x) {
            mouseClick(card, x, card.shortHeight / 2)
        }

        function compareCounts(expected) {
            for (const name of _root.signalNames)
                compare(spies[name].count, expected[name] || 0, name)
        }

        function test_shiftState_data() {
            const opened = ["Закрыть смену", "Диагностика ОФД", "X-отчет", "Массовые операции"]
            const closed = ["Открыть смену", "Диагностика ОФД", "X-отчет", "Массовые операции",
                            "Синхронизировать время"]
            return [
                { tag: "opened", state: "opened", buttons: opened, text: "Открыта", red: false, open: true },
                { tag: "expired", state: "expired", buttons: opened, text: "Смена истекла", red: true, open: true },
                { tag: "closed", state: "closed", buttons: closed, text: "Закрыта", red: false, open: false },
                { tag: "other case", state: "Opened", buttons: closed, text: "Opened", red: false, open: false },
                { tag: "empty", state: "", buttons: closed, text: "", red: false, open: false },
                { tag: "unknown", state: "paused", buttons: closed, text: "paused", red: false, open: false }
            ]
        }

        function test_shiftState(data) {
            createCard({ "shiftStateName": data.state }, { "isFullShow": true })
            compare(card.isShiftOpen, data.open)
            compare(card.shiftStateNameFormat(data.state), data.text)
            compare(Probe.buttons(card).map(button => button.text), data.buttons)
            for (const button of Probe.buttons(card)) {
                compare(button.size, "xs")
                compare(button.y, 0, button.text + " lies at the top of its row")
            }
            const row = Probe.row(card, "Состояние смены")
            verify(row)
            compare(row.value, data.text)
            verify(Qt.colorEqual(row.valueColor, data.red ? Theme.colorRed : Theme.colorTextPrimary))
        }

        function test_hostOverridesShiftBinding() {
            createCard({ "shiftStateName": "closed" }, { "isFullShow": true })
            card.isShiftOpen = true
            compare(Probe.buttons(card)[0].text, "Закрыть смену")
        }

        function test_actionButtons_data() {
            return [
                { tag: "open shift", state: "closed", text: "Открыть смену", signal: "openShiftClicked" },
                { tag: "close shift", state: "opened", text: "Закрыть смену", signal: "closeShiftClicked" },
                { tag: "close expired", state: "expired", text: "Закрыть смену", signal: "closeShiftClicked" },
                { tag: "ofd", state: "opened", text: "Диагностика ОФД", signal: "ofdDiagnosticsClicked" },
                { tag: "x report", state: "closed", text: "X-отчет", signal: "xReportClicked" },
                { tag: "mass", state: "closed", text: "Массовые операции", signal: "massOperationClicked" },
                { tag: "sync", state: "closed", text: "Синхронизировать время", signal: "syncTime" }
            ]
        }

        function test_actionButtons(data) {
            // No state of the register disables a button.
            createCard({ "shiftStateName": data.state, "isBusy": true, "isConnected": false })
            unfold()
            const button = Probe.button(card, data.text)
            verify(button)
            verify(button.enabled)
            mouseClick(button)
            const expected = {}
            expected[data.signal] = 1
            compareCounts(expected)
            compare(spies[data.signal].signalArguments[0].length, 0, "action signals carry nothing")
            verify(card.isFullShow, "an action leaves the card open")
        }

        function test_editAndRemoveCarryUuidAndDoNotFold_data() {
            return [
                { tag: "edit dark", button: 0, signal: "editClicked", theme: "dark", icon: "pen-white.svg" },
                { tag: "remove dark", button: 1, signal: "removeClicked", theme: "dark", icon: "trash-white.svg" },
                { tag: "edit light", button: 0, signal: "editClicked", theme: "light", icon: "pen-gray.svg" },
                { tag: "remove light", button: 1, signal: "removeClicked", theme: "light", icon: "trash-gray.svg" }
            ]
        }

        function test_editAndRemoveCarryUuidAndDoNotFold(data) {
            Theme.theme = data.theme
            createCard({ "uuid": "kkt-42" })
            const icon = Probe.images(card, data.icon)
            compare(icon.length, 1, data.icon)
            const button = icon[0].parent.parent
            verify(button.clicked !== undefined)
            compare(button.size, "xs")
            compare(button.type, data.button === 0 ? "" : "attention")
            mouseClick(button)
            const expected = {}
            expected[data.signal] = 1
            compareCounts(expected)
            compare(spies[data.signal].signalArguments[0][0], "kkt-42")
            verify(!card.isFullShow)
            wait(50)
            compare(card.height, card.shortHeight)
        }

        function test_headerTogglesAnywhereIncludingChevron_data() {
            return [
                { tag: "name", x: 60 },
                { tag: "chevron", x: 1100 - 40 + 12 },
                { tag: "empty band", x: 600 }
            ]
        }

        function test_headerTogglesAnywhereIncludingChevron(data) {
            createCard()
            clickHeader(data.x)
            verify(card.isFullShow)
            tryCompare(card, "height", card.shortHeight + bodyHeight(), 2000)
            clickHeader(data.x)
            verify(!card.isFullShow)
            tryCompare(card, "height", card.shortHeight, 2000)
        }

        function test_bodyIgnoresClicks() {
            createCard()
            unfold()
            mouseClick(card, 600, card.shortHeight + 200)
            verify(card.isFullShow)
        }

        function test_heights() {
            createCard()
            compare(card.shortHeight, 44)
            compare(card.height, 44)
            verify(card.clip)
            compare(Probe.rows(card).length, 0, "a folded card has no body")
            compare(Probe.buttons(card).length, 0)
            unfold()
            const rows = Probe.rows(card)
            compare(rows.length, 17)
            const line = rows[1].height
            verify(line > 24 && line < 60, "one-line row " + line)
            compare(card.height, 44 + 8 + 48 + 17 * line)
            // The header divider lies in the band's last pixel row.
            const dividers = ItemSearch.findAll(card, item => item.color !== undefined && item.height === 1
                                                   && item.parent === card)
            compare(dividers.length, 1)
            compare(dividers[0].y, 43)
        }

        function test_createdOpenIsAtFullHeightAtOnce() {
            createCard({}, { "isFullShow": true })
            waitForRendering(card)
            const full = card.shortHeight + bodyHeight()
            verify(full > 300)
            compare(card.height, full, "no animation from the folded height")
            const chevron = Probe.images(card, "arrow-down-blue.svg")[0]
            compare(chevron.rotation, 180)
        }

        function test_createdOpenAndSizedByItsHostIsAtFullHeightAtOnce() {
            // A host sizes the card after creating it, in the same frame: the wrapped rows settle
            // with the first frame, without an animation.
            createCard({ "fnError": "ошибка ".repeat(120) }, { "isFullShow": true, "width": 300 })
            card.width = 1100
            waitForRendering(card)
            compare(card.height, card.shortHeight + bodyHeight())
        }

        function test_foldAnimations() {
            createCard()
            waitForRendering(card)
            const chevron = Probe.images(card, "arrow-down-blue.svg")[0]
            compare(chevron.rotation, 0)
            verify(chevron.antialiasing && chevron.mipmap)
            clickHeader(60)
            Probe.followFold(_case, card, chevron, card.shortHeight + bodyHeight(), 180)
            clickHeader(60)
            Probe.followFold(_case, card, chevron, card.shortHeight, 0)
        }

        function test_longErrorGrowsOpenCard() {
            createCard()
            unfold()
            // Shown once: changes before the first frame do not animate.
            waitForRendering(card)
            const before = card.height
            const row = Probe.row(card, "Ошибки ФН")
            const oneLine = row.height
            card.fnError = "ошибка ".repeat(200)
            // Sampled tick by tick: some heights lie between the old and the new one.
            let between = 0
            for (let i = 0; i < 400 && !(Probe.row(card, "Ошибки ФН").height > oneLine
                                         && card.height === card.shortHeight + bodyHeight()); ++i) {
                wait(5)
                if (card.height > before && card.height < card.shortHeight + bodyHeight())
                    ++between
            }
            verify(card.height > before)
            compare(card.height, card.shortHeight + bodyHeight())
            verify(between > 0, "the growth animates")
        }

        function test_detailRows_data() {
            return [
                { tag: "both dates", overrides: {}, count: 17 },
                { tag: "no validity", overrides: { "fnValidityDate": 0 }, count: 16,
                  absent: "Срок действия фискального накопителя" },
                { tag: "negative validity", overrides: { "fnValidityDate": -5 }, count: 16,
                  absent: "Срок действия фискального накопителя" },
                { tag: "validity not a number", overrides: { "fnValidityDate": "скоро" }, count: 16,
                  absent: "Срок действия фискального накопителя" },
                { tag: "validity null", overrides: { "fnValidityDate": null }, count: 16,
                  absent: "Срок действия фискального накопителя" },
                { tag: "validity as text", overrides: { "fnValidityDate": "1798761600" }, count: 17 },
                { tag: "no connection", overrides: { "lastSuccessConnectionAt": 0 }, count: 16,
                  absent: "Последнее соединение с ОФД" },
                { tag: "neither", overrides: { "fnValidityDate": 0, "lastSuccessConnectionAt": 0 }, count: 15 }
            ]
        }

        function test_detailRows(data) {
            createCard(data.overrides, { "isFullShow": true })
            const keys = Probe.rows(card).map(row => row.key)
            compare(keys.length, data.count)
            const all = ["Состояние смены", "Заводской номер ККТ", "Номер фискального накопителя",
                         "Версия фискального накопителя", "Версия конфигурации ККТ", "Версия ФФД",
                         "Версия ФФД фискального накопителя", "Количество проведенных регистраций",
                         "Количество оставшихся регистраций", "Срок действия фискального накопителя",
                         "Регистрационный номер", "ОФД", "Последнее соединение с ОФД",
                         "Количество неотправленных документов", "Ошибки сети", "Ошибки ОФД", "Ошибки ФН"]
            compare(keys, all.filter(key => key !== data.absent
                                     && !(data.count === 15 && key.startsWith("Срок"))
                                     && !(data.count === 15 && key.startsWith("Последнее"))))
            unfold()
            compare(card.height, 44 + 8 + 48 + data.count * Probe.rows(card)[0].height)
        }

        function test_detailValues() {
            createCard({ "notSentCount": 0, "networkError": "", "serialNumber": "SN-7", "ofdName": "Такском" },
                       { "isFullShow": true })
            const pairs = Probe.rowPairs(card)
            compare(pairs[1], ["Заводской номер ККТ", "SN-7"])
            compare(pairs[2], ["Номер фискального накопителя", "9960440301234567"])
            compare(pairs[11], ["ОФД", "Такском"])
            compare(pairs[13], ["Количество неотправленных документов", "0"])
            compare(pairs[14], ["Ошибки сети", ""])
            for (const row of Probe.rows(card)) {
                verify(row.height > 24, row.key + " keeps its height when empty")
                if (row.key !== "Состояние смены")
                    verify(Qt.colorEqual(row.valueColor, Theme.colorTextPrimary))
            }
        }

        function test_datesInDefaultLocale_data() {
            return [
                { tag: "validity", key: "Срок действия фискального накопителя", role: "fnValidityDate",
                  seconds: 1767189900 },
                { tag: "validity as text", key: "Срок действия фискального накопителя", role: "fnValidityDate",
                  seconds: "1767189900" },
                { tag: "last connection", key: "Последнее соединение с ОФД", role: "lastSuccessConnectionAt",
                  seconds: 1767189900 }
            ]
        }

        function test_datesInDefaultLocale(data) {
            const overrides = {}
            overrides[data.role] = data.seconds
            createCard(overrides, { "isFullShow": true })
            const value = Probe.row(card, data.key).value
            const date = new Date(Number(data.seconds) * 1000)
            compare(value, date.toLocaleString(Qt.locale(), "hh:mm dd.MM.yyyy"))
            // 2025-12-31 14:05 UTC, in the zone the test runs in.
            const offset = date.getTimezoneOffset()
            if (offset === 0)
                compare(value, "14:05 31.12.2025")
            else if (offset === 300)
                compare(value, "09:05 31.12.2025")
        }

        function test_headerBadges_data() {
            return [
                { tag: "connected", connected: true, text: "Подключен", type: "secondary" },
                { tag: "not connected", connected: false, text: "Не подключен", type: "attention" }
            ]
        }

        function test_headerBadges(data) {
            createCard({ "isConnected": data.connected })
            const badge = Probe.badge(card, data.text)
            verify(badge)
            compare(badge.type, data.type)
            compare(badge.size, "m")
            const legal = Probe.badge(card, "ООО Ромашка")
            compare(legal.type, "info")
            const row = legal.parent
            // The legal-entity badge ends 100 before the header row's end, the connection badge starts 84 before it.
            compare(legal.x + legal.width, row.width - 100)
            compare(badge.x, row.width - 84)
            compare(row.width, card.width - 150)
        }

        function test_hiddenLegalEntityBadgeKeepsItsWidth() {
            createCard({ "legalEntityName": "" })
            const badge = Probe.badge(card, "Подключен")
            const hidden = ItemSearch.findAll(card, item => Probe.isBadge(item) && !item.visible)
            compare(hidden.length, 1)
            compare(hidden[0].width, 24, "two margins")
            compare(badge.x, badge.parent.width - 84 - hidden[0].width)
        }

        function test_deviceTextsArePlain_data() {
            return [
                { tag: "name", role: "name", value: "<b>Касса</b><img src=\"qrc:/kx3uikit/icons/pen-white.svg\" width=\"300\" height=\"300\">" },
                { tag: "serial", role: "serialNumber", value: "<i>SN</i>&amp;<img src=\"qrc:/kx3uikit/icons/pen-white.svg\" width=\"300\" height=\"300\">" },
                { tag: "error", role: "fnError", value: "<font color=\"red\">ФН</font><img src=\"qrc:/kx3uikit/icons/pen-white.svg\" width=\"300\" height=\"300\">" }
            ]
        }

        function test_deviceTextsArePlain(data) {
            const overrides = {}
            overrides[data.role] = data.value
            createCard(overrides, { "isFullShow": true })
            const shown = Probe.labels(card, data.value)
            compare(shown.length, 1)
            compare(shown[0].textFormat, Text.PlainText)
            verify(shown[0].implicitHeight < 100, "no picture is laid out: " + shown[0].implicitHeight)
        }

        function test_actionClickedIsNeverEmitted() {
            createCard({ "shiftStateName": "closed" })
            unfold()
            for (const button of Probe.buttons(card))
                mouseClick(button)
            clickHeader(60)
            compare(spies["actionClicked"].count, 0)
        }
    }
}
