import QtQuick
import QtTest
import kx3UiKit
import "../devicecards/cardprobe.js" as Probe
import "../probes/itemsearch.js" as ItemSearch

Item {
    id: _root
    width: 1280
    height: 800

    Component {
        id: _viewComponent
        KktsDiagnosticsView {
            width: 1200
            height: 700
        }
    }

    SignalSpy {
        id: _backSpy
        signalName: "backClicked"
    }

    TestCase {
        name: "KktsDiagnosticsView"
        when: windowShown

        readonly property var baseKeys: ["Количество неотправленных ФД", "Номер первого неотправленного ФД",
            "Ошибка сети", "Код ошибки сети", "Ошибка ОФД", "Код ошибки ОФД", "Ошибка фискального накопителя",
            "Код ошибки фискального накопителя", "Номер ФД, на котором произошла ошибка",
            "Команда ФН, на которой произошла ошибка", "Контейнер для отправки пуст"]
        readonly property string rowA: "Дата и время последнего успешного соединения с ОФД"
        readonly property string rowB: "Дата и время последнего успешного обновления ключей"
        readonly property string rowC: "Дата и время первого неотправленного ФД"

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function createView(props) {
            const view = createTemporaryObject(_viewComponent, _root, props || {})
            verify(view)
            _backSpy.clear()
            _backSpy.target = view
            return view
        }

        function list(view) {
            return ItemSearch.findAll(view, item => item.count !== undefined && item.itemAtIndex !== undefined)[0]
        }

        // What the list shows, entry by entry: [label, value].
        function shown(view) {
            const listView = list(view)
            const rows = []
            for (let i = 0; i < listView.count; ++i) {
                const entry = listView.itemAtIndex(i)
                verify(entry, "entry " + i + " is created")
                const texts = ItemSearch.findAll(entry, item => item.textFormat !== undefined && item.lineCount !== undefined)
                rows.push([texts[0].text, texts[1].text])
            }
            return rows
        }

        function local(text) {
            return new Date(text).toLocaleString(Qt.locale(), "dd MMM hh:mm")
        }

        function test_defaults() {
            const view = createView()
            compare(shown(view), baseKeys.map((key, i) => [key, ["0", "0", "-", "0", "-", "0", "-", "0", "0", "0",
                                                                 "Нет"][i]]))
            compare(view.model.length, 11)
        }

        function test_values() {
            const view = createView({
                "notSentCount": 3, "notSentFirstDocNumber": 1201, "networkDescription": " ", "networkCode": -2,
                "ofdDescription": "Нет связи с ОФД", "ofdCode": 4, "fnDescription": "<b>ФН</b>", "fnCode": 7,
                "documentNumber": 1199, "fnCommandCode": 36, "dataForSendIsEmpty": true
            })
            compare(shown(view).map(row => row[1]),
                    ["3", "1201", " ", "-2", "Нет связи с ОФД", "4", "<b>ФН</b>", "7", "1199", "36", "Да"])
            compare(view.model[0].value, 3, "numbers stay numbers in the model")
            const markup = Probe.labels(view, "<b>ФН</b>")[0]
            compare(markup.textFormat, Text.PlainText)
        }

        // Rows that a host gives: those that are no objects show nothing and raise nothing.
        function test_hostRows_data() {
            return [
                { tag: "null first", model: [null, { key: "A", value: 1 }], shown: [["A", "1"]] },
                { tag: "only null", model: [null], shown: [] },
                { tag: "undefined between", model: [{ key: "A", value: "x" }, undefined, { key: "B", value: 2 }],
                  shown: [["A", "x"], ["B", "2"]] },
                { tag: "a number and a text", model: [5, "row", { key: "A", value: true }], shown: [["A", "true"]] }
            ]
        }

        function test_hostRows(data) {
            failOnWarning(/.?/)
            const view = createView({ "model": data.model })
            const listView = list(view)
            compare(listView.count, data.model.length)
            const rows = []
            let height = 0
            for (let i = 0; i < listView.count; ++i) {
                const entry = listView.itemAtIndex(i)
                verify(entry, "entry " + i + " is created")
                height += entry.height
                if (entry.visible) {
                    const texts = ItemSearch.findAll(entry, item => item.textFormat !== undefined
                                                     && item.lineCount !== undefined)
                    rows.push([texts[0].text, texts[1].text])
                }
            }
            compare(rows, data.shown)
            compare(listView.contentHeight, height, "a row that shows nothing takes no room")
        }

        function test_dateRows_data() {
            return [
                { tag: "A only", a: "2025-05-01T10:20:30", b: "", c: "", keys: ["A"] },
                { tag: "B only", a: "", b: "2025-05-01T10:20", c: "", keys: ["B"] },
                { tag: "C only", a: "", b: "", c: "2025-05-01T10:20:30Z", keys: ["C"] },
                { tag: "all", a: "2025-05-01T10:20:30+03:00", b: "2025-05-01T10:20:30.123", c: "2025-05-01",
                  keys: ["A", "B", "C"] },
                { tag: "A and C", a: "2025-05", b: "", c: "2025", keys: ["A", "C"] }
            ]
        }

        function test_dateRows(data) {
            const view = createView({ "lastSuccessConnectionDateTime": data.a, "lastSuccessKeysUpdate": data.b,
                                      "notSentFirstDocDateTime": data.c })
            const rows = shown(view)
            compare(rows.length, 11 + data.keys.length)
            const texts = { "A": data.a, "B": data.b, "C": data.c }
            const labels = { "A": rowA, "B": rowB, "C": rowC }
            data.keys.forEach((key, i) => {
                compare(rows[11 + i][0], labels[key])
                compare(rows[11 + i][1], local(texts[key]))
                verify(rows[11 + i][1] !== "", "a valid date-time")
            })
        }

        function test_dateParsing_data() {
            // Moments as Qt 6.4's Date reads the texts: local time without a zone, UTC for a date alone.
            return [
                { tag: "local date-time", text: "2025-05-01T10:20:30", local: [2025, 4, 1, 10, 20] },
                { tag: "local without seconds", text: "2025-05-01T10:20", local: [2025, 4, 1, 10, 20] },
                { tag: "utc", text: "2025-05-01T10:20:30Z", utc: Date.UTC(2025, 4, 1, 10, 20, 30) },
                { tag: "offset", text: "2025-05-01T10:20:30+03:00", utc: Date.UTC(2025, 4, 1, 7, 20, 30) },
                { tag: "negative offset", text: "2025-05-01T10:20:30.5-02:00", utc: Date.UTC(2025, 4, 1, 12, 20, 30, 500) },
                { tag: "date only is utc midnight", text: "2025-05-01", utc: Date.UTC(2025, 4, 1) },
                { tag: "month only", text: "2025-05", utc: Date.UTC(2025, 4, 1) },
                { tag: "year only", text: "2025", utc: Date.UTC(2025, 0, 1) }
            ]
        }

        function test_dateParsing(data) {
            const view = createView({ "lastSuccessConnectionDateTime": data.text })
            const moment = data.utc !== undefined ? new Date(data.utc)
                                                  : new Date(data.local[0], data.local[1], data.local[2],
                                                             data.local[3], data.local[4])
            compare(shown(view)[11][1], moment.toLocaleString(Qt.locale(), "dd MMM hh:mm"))
            const offset = moment.getTimezoneOffset()
            if (data.tag === "date only is utc midnight" && offset === 0 && Qt.locale().name === "C")
                compare(shown(view)[11][1], "01 May 00:00")
            if (data.tag === "date only is utc midnight" && offset === 240 && Qt.locale().name === "ru_RU")
                compare(shown(view)[11][1], "30 апр. 20:00")
        }

        function test_invalidDateTexts_data() {
            return [
                { tag: "word", text: "вчера" },
                { tag: "seconds as digits", text: "1767189900" },
                { tag: "month 13", text: "2025-13-01" },
                { tag: "blank", text: " " }
            ]
        }

        function test_invalidDateTexts(data) {
            const view = createView({ "notSentFirstDocDateTime": data.text })
            const rows = shown(view)
            compare(rows.length, 12)
            compare(rows[11], [rowC, ""])
        }

        function test_dateRowFollowsItsText() {
            const view = createView()
            view.lastSuccessConnectionDateTime = "2025-05-01T10:20"
            compare(shown(view).length, 12)
            view.lastSuccessConnectionDateTime = "2025-06-02T11:30"
            const rows = shown(view)
            compare(rows.length, 12)
            compare(rows[11][1], local("2025-06-02T11:30"))
            view.lastSuccessConnectionDateTime = ""
            compare(shown(view).length, 11)
        }

        function test_layout() {
            const view = createView({ "fnDescription": "очень длинное описание ошибки ".repeat(40) })
            const listView = list(view)
            compare(listView.mapToItem(view, 0, 0).x, 24)
            compare(listView.mapToItem(view, 0, 0).y, 92)
            compare(listView.width, 1200 - 48)
            compare(listView.height, 700 - 92)
            verify(listView.clip)
            verify(!listView.interactive, "14 entries of 39 fit")
            const entry = listView.itemAtIndex(6)
            compare(entry.height, 38 + 1, "a wrapped text stays in a line 38 high")
            compare(Probe.labels(view, "Диагностика ОФД").length, 1)
        }

        function test_backOnlyEmits() {
            const view = createView()
            const back = Probe.images(view, "arrow-back-white.svg")[0].parent.parent
            compare(back.size, "xs")
            verify(Qt.colorEqual(back.color, Theme.colorBackgroundPrimary))
            mousePress(back)
            verify(Qt.colorEqual(back.color, Theme.colorBackgroundPrimary), "also while pressed")
            mouseRelease(back)
            compare(_backSpy.count, 1)
            verify(view.visible)
        }
    }
}
