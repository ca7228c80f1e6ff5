import QtQuick
import QtQuick.Controls
import QtTest
import kx3UiKit
import "../devicecards/cardprobe.js" as Probe
import "../probes/itemsearch.js" as ItemSearch

Item {
    id: _root
    width: 1280
    height: 800

    Component {
        id: _widgetComponent
        DeviceSecretMenuWidget {
            width: 1000
            height: 700
        }
    }

    Component {
        id: _windowComponent
        ApplicationWindow {
            width: 1100
            height: 800
            visible: true
        }
    }

    SignalSpy {
        id: _launchSpy
        signalName: "launchTestClicked"
    }

    TestCase {
        name: "DeviceSecretMenuWidget"
        when: windowShown

        readonly property var entries: [
            { "name": "Однопоточный", "db_test": 120, "calc_test": "80", "list_test": 40, "full": 240 },
            { "name": "Многопоточный", "db_test": 300, "calc_test": 150, "list_test": 90, "full": 540 }
        ]

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function createWidget(props, parent) {
            const widget = createTemporaryObject(_widgetComponent, parent || _root, props || {})
            verify(widget)
            _launchSpy.clear()
            _launchSpy.target = widget
            return widget
        }

        function table(widget) {
            return ItemSearch.findAll(widget, item => item.count !== undefined && item.itemAtIndex !== undefined)[0]
        }

        function rowTexts(widget) {
            const listView = table(widget)
            const rows = []
            for (let i = 0; i < listView.count; ++i) {
                const row = listView.itemAtIndex(i)
                rows.push([row.name, row.dbScore, row.calcScore, row.listScore, row.fullScore])
            }
            return rows
        }

        function launchButton(widget) {
            return ItemSearch.findAll(widget, item => Probe.isButton(item) && item.text === "Тестировать")[0]
        }

        function test_resultAnswer_data() {
            return [
                { tag: "0", score: 0, text: "Неизвестно", color: Theme.colorTextPrimary },
                { tag: "1", score: 1, text: "Плохо", color: Theme.colorRed },
                { tag: "199", score: 199, text: "Плохо", color: Theme.colorRed },
                { tag: "200", score: 200, text: "Удовлетворительно", color: Theme.colorOrange },
                { tag: "399", score: 399, text: "Удовлетворительно", color: Theme.colorOrange },
                { tag: "400", score: 400, text: "Хорошо", color: Theme.colorBrand },
                { tag: "500", score: 500, text: "Хорошо", color: Theme.colorBrand },
                { tag: "501", score: 501, text: "Отлично", color: Theme.colorGreen },
                { tag: "-1", score: -1, text: "Плохо", color: Theme.colorRed },
                { tag: "text 450", score: "450", text: "Хорошо", color: Theme.colorBrand },
                { tag: "500.5", score: 500.5, text: "Отлично", color: Theme.colorGreen },
                { tag: "399.9", score: 399.9, text: "Удовлетворительно", color: Theme.colorOrange },
                { tag: "199.5", score: 199.5, text: "Плохо", color: Theme.colorRed },
                { tag: "empty text", score: "", text: "Неизвестно", color: Theme.colorTextPrimary },
                { tag: "null", score: null, text: "Неизвестно", color: Theme.colorTextPrimary },
                { tag: "false", score: false, text: "Неизвестно", color: Theme.colorTextPrimary },
                { tag: "undefined", score: undefined, text: "Плохо", color: Theme.colorRed },
                { tag: "word", score: "быстро", text: "Плохо", color: Theme.colorRed }
            ]
        }

        function test_resultAnswer(data) {
            const widget = createWidget()
            const answer = widget.resultAnswer(data.score)
            compare(answer.text, data.text)
            verify(Qt.colorEqual(answer.color, data.color))
        }

        function test_withoutEntriesOnlyTheTitle() {
            const widget = createWidget({ "threadCount": 4, "totalScore": 300 })
            compare(Probe.labels(widget, "Производительность").length, 1)
            compare(Probe.labels(widget, "Количество потоков: 4").length, 0)
            compare(Probe.labels(widget, "Всего: 300").length, 0)
            widget.threadInfo = []
            compare(Probe.labels(widget, "Результат:").length, 0)
        }

        function test_entriesShowTheirScoresFromTheStart() {
            const widget = createWidget({ "threadInfo": entries, "threadCount": 8, "totalScore": 540 })
            tryCompare(table(widget), "count", 2)
            compare(rowTexts(widget), [["Однопоточный", "120", "80", "40", "240"],
                                       ["Многопоточный", "300", "150", "90", "540"]])
            const header = table(widget).headerItem
            compare([header.isHeader, header.dbScore, header.calcScore, header.listScore, header.fullScore],
                    [true, "Базы данных", "Расчеты", "Списки", "Общие баллы"])
            compare(Probe.labels(widget, "Количество потоков: 8").length, 1)
            compare(Probe.labels(widget, "Всего: 540").length, 1)
            const rating = Probe.labels(widget, "Отлично")[0]
            verify(Qt.colorEqual(rating.color, Theme.colorGreen))
            widget.totalScore = 0
            verify(Qt.colorEqual(Probe.labels(widget, "Неизвестно")[0].color, Theme.colorTextPrimary))
        }

        function test_entryWithoutFields() {
            const widget = createWidget({ "threadInfo": [{}, { "name": null, "full": 0 }] })
            tryCompare(table(widget), "count", 2)
            compare(rowTexts(widget), [["Название режима", "0", "0", "0", "0"], ["Название режима", "0", "0", "0", "0"]])
        }

        function test_tableGrowsWithoutScrolling() {
            const many = []
            for (let i = 0; i < 30; ++i)
                many.push({ "name": "Режим " + i, "db_test": i, "calc_test": i, "list_test": i, "full": i })
            const widget = createWidget({ "threadInfo": many })
            const listView = table(widget)
            compare(listView.height, 31 * 32)
            verify(!listView.interactive)
            compare(listView.count, 30)
            verify(listView.itemAtIndex(29), "every row exists: the table never scrolls")
            compare(listView.mapToItem(widget, 0, 0).x, 24)
            compare(listView.mapToItem(widget, 0, 0).y, 84)
        }

        function test_button_data() {
            return [
                { tag: "disabled by default", enabled: false, clicks: 0 },
                { tag: "enabled", enabled: true, clicks: 1 }
            ]
        }

        function test_button(data) {
            const widget = createWidget({ "enabledButton": data.enabled })
            const button = launchButton(widget)
            compare(button.enabled, data.enabled)
            compare(button.type, "secondary")
            compare(button.size, "l")
            compare(button.mapToItem(widget, 0, 0).x + button.width, 1000 - 24)
            mouseClick(button)
            compare(_launchSpy.count, data.clicks)
            compare(widget.enabledButton, data.enabled, "the widget never changes it")
        }

        function test_launchZeroesTheRowsUntilNewResults() {
            const widget = createWidget({ "threadInfo": entries, "enabledButton": true })
            tryCompare(table(widget), "count", 2)
            mouseClick(launchButton(widget))
            compare(_launchSpy.count, 1)
            compare(rowTexts(widget), [["Однопоточный", "0", "0", "0", "0"], ["Многопоточный", "0", "0", "0", "0"]])
            const header = table(widget).headerItem
            compare(header.dbScore, "Базы данных", "column titles stay")
            widget.threadInfo = [{ "name": "Однопоточный", "db_test": 7, "calc_test": 8, "list_test": 9, "full": 24 }]
            tryCompare(table(widget), "count", 1)
            compare(rowTexts(widget), [["Однопоточный", "7", "8", "9", "24"]])
        }

        function test_hostAnsweringAtOnceKeepsItsResults() {
            const widget = createWidget({ "threadInfo": entries, "enabledButton": true })
            widget.launchTestClicked.connect(() => {
                widget.threadInfo = [{ "name": "Быстрый", "db_test": 1, "calc_test": 2, "list_test": 3, "full": 6 }]
            })
            tryCompare(table(widget), "count", 2)
            mouseClick(launchButton(widget))
            tryCompare(table(widget), "count", 1)
            compare(rowTexts(widget), [["Быстрый", "1", "2", "3", "6"]])
        }

        // Without a host's item the widget takes its window's content item, and none outside
        // an application window; an item the host gives stays, in a window too.
        function test_backgroundItem_data() {
            return [
                { tag: "outside an application window", inWindow: false, given: false },
                { tag: "in an application window", inWindow: true, given: false },
                { tag: "given by the host", inWindow: true, given: true }
            ]
        }

        function test_backgroundItem(data) {
            const window = data.inWindow ? createTemporaryObject(_windowComponent, _root) : null
            const widget = createWidget(data.given ? { "backgroundItem": _root } : {},
                                        window ? window.contentItem : _root)
            if (window)
                verify(window.contentItem)
            compare(widget.backgroundItem, data.given ? _root : (window ? window.contentItem : null))
        }
    }
}
