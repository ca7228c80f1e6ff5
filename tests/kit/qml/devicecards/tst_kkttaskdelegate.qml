import QtQuick
import QtTest
import kx3UiKit
import "cardprobe.js" as Probe
import "../probes/itemsearch.js" as ItemSearch

Item {
    id: _root
    width: 1200
    height: 900

    function roles(overrides) {
        return Object.assign({
            "errorCode": 0, "errorMessage": "", "index": 0, "isCompleted": false,
            "jsonAnswer": null, "jsonTask": { "type": "openShift", "operator": { "name": "Иванов" } },
            "kktName": "Касса 1", "taskName": "OpenShift", "updatedAt": 1767189900, "uuid": "task-1"
        }, overrides || {})
    }

    // A dispatcher-like host: one row per task; the chevron toggles the current row.
    ListModel {
        id: _tasks
    }

    ListView {
        id: _list
        width: 1000
        height: 800
        model: _tasks
        currentIndex: -1
        delegate: KktTaskDelegate {
            width: _list.width
            onClicked: _list.currentIndex = _list.currentIndex === index ? -1 : index
        }
    }

    Component {
        id: _rowComponent
        KktTaskDelegate {
            width: 1000
        }
    }

    // One task as its list's current row: the row is open.
    Component {
        id: _openRowComponent
        ListView {
            id: _openList
            required property var task
            width: 1000
            height: 800
            model: 1
            currentIndex: 0
            delegate: KktTaskDelegate {
                width: 1000
                errorCode: _openList.task.errorCode
                errorMessage: _openList.task.errorMessage
                isCompleted: _openList.task.isCompleted
                jsonAnswer: _openList.task.jsonAnswer
                jsonTask: _openList.task.jsonTask
                kktName: _openList.task.kktName
                taskName: _openList.task.taskName
                updatedAt: _openList.task.updatedAt
                uuid: _openList.task.uuid
            }
        }
    }

    SignalSpy {
        id: _repeatSpy
        signalName: "repeatClicked"
    }

    SignalSpy {
        id: _clickSpy
        signalName: "clicked"
    }

    TestCase {
        id: _case
        name: "KktTaskDelegate"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            _tasks.clear()
            _list.currentIndex = -1
            _repeatSpy.clear()
            _clickSpy.clear()
            Theme.theme = "dark"
        }

        function createRow(overrides) {
            const row = createTemporaryObject(_rowComponent, _root, _root.roles(overrides))
            verify(row)
            _repeatSpy.target = row
            _clickSpy.target = row
            return row
        }

        function openRow(overrides) {
            const list = createTemporaryObject(_openRowComponent, _root, { "task": _root.roles(overrides) })
            verify(list)
            tryVerify(() => list.itemAtIndex(0) !== null)
            const row = list.itemAtIndex(0)
            verify(row.isCurrentItem)
            _repeatSpy.target = row
            _clickSpy.target = row
            return row
        }

        function listRow(overrides) {
            _tasks.append(_root.roles(Object.assign({ "jsonAnswer": "" }, overrides)))
            tryVerify(() => _list.itemAtIndex(_tasks.count - 1) !== null)
            const row = _list.itemAtIndex(_tasks.count - 1)
            _repeatSpy.target = row
            _clickSpy.target = row
            return row
        }

        function chevron(row) {
            return Probe.images(row, "arrow-down-blue.svg")[0].parent.parent
        }

        function detailKeys(row) {
            return ItemSearch.findAll(row, item => item.visible && item.key !== undefined && item.valueFormat !== undefined)
                .sort((a, b) => a.y - b.y).map(item => item.key)
        }

        function detail(row, key) {
            return ItemSearch.findAll(row, item => item.key === key && item.valueFormat !== undefined)[0]
        }

        function valueLabel(row, key) {
            return detail(row, key).children[1]
        }

        function test_taskNames_data() {
            return [
                { tag: "OpenShift", task: "OpenShift", text: "Открытие смены" },
                { tag: "CloseShift", task: "CloseShift", text: "Закрытие смены" },
                { tag: "getDeviceStatus", task: "getDeviceStatus", text: "Запрос состояния ККТ" },
                { tag: "GetDeviceStatus", task: "GetDeviceStatus", text: "GetDeviceStatus" },
                { tag: "SyncDataTime", task: "SyncDataTime", text: "Установка даты и времени" },
                { tag: "SyncDateTime", task: "SyncDateTime", text: "SyncDateTime" },
                { tag: "CashIn", task: "CashIn", text: "Внесение наличных" },
                { tag: "CashOut", task: "CashOut", text: "Изъятие наличных" },
                { tag: "Sell", task: "Sell", text: "Чек прихода" },
                { tag: "SellReturn", task: "SellReturn", text: "Чек возврата прихода" },
                { tag: "Buy", task: "Buy", text: "Чек расхода" },
                { tag: "BuyReturn", task: "BuyReturn", text: "Чек возврата расхода" },
                { tag: "BeginMarkingCodeValidation", task: "BeginMarkingCodeValidation", text: "Начать проверку КМ" },
                { tag: "GetMarkingCodeValidationStatus", task: "GetMarkingCodeValidationStatus",
                  text: "Получить результат проверки КМ" },
                { tag: "AcceptMarkingCode", task: "AcceptMarkingCode", text: "Принять реализацию КМ" },
                { tag: "DeclineMarkingCode", task: "DeclineMarkingCode", text: "Отказаться от реализации КМ" },
                { tag: "ClearKmBuffer", task: "ClearKmBuffer", text: "Очистить таблицу проверенных КМ ФН-М" },
                { tag: "CancelMarkingCodeValidation", task: "CancelMarkingCodeValidation", text: "Прервать проверку КМ" },
                { tag: "Print", task: "Print", text: "Нефискальная печать" },
                { tag: "LongDeviceStatus", task: "LongDeviceStatus", text: "Получение информации о кассе" },
                { tag: "GetFDOExchangeStatus", task: "GetFDOExchangeStatus", text: "Получение информации об ОФД" },
                { tag: "GetTableData", task: "GetTableData", text: "Получение информации о ФН" },
                { tag: "empty", task: "", text: "" },
                { tag: "object member", task: "toString", text: "toString" }
            ]
        }

        function test_taskNames(data) {
            const row = createRow({ "taskName": data.task })
            const shown = Probe.labels(row, data.text)
            verify(shown.length >= 1, "third column shows " + data.text)
            const cell = shown.filter(label => label.wrapMode === Text.WrapAtWordBoundaryOrAnywhere)[0]
            verify(cell, "the task column wraps")
            compare(cell.x, 2 * row.width / 5 - 2 * 16 / 5)
        }

        function test_completion_data() {
            return [
                { tag: "completed", completed: true, badge: "Выполнена", type: "secondary", repeat: false },
                { tag: "not completed", completed: false, badge: "Не выполнена", type: "attention", repeat: true }
            ]
        }

        function test_completion(data) {
            const row = createRow({ "isCompleted": data.completed, "uuid": "task-7" })
            const badge = Probe.badge(row, data.badge)
            verify(badge)
            compare(badge.type, data.type)
            compare(badge.size, "m")
            const repeat = Probe.button(row, "Повторить")
            compare(repeat !== null, data.repeat)
            // The chevron stays at the right end of the last fifth either way.
            const arrow = chevron(row)
            compare(arrow.mapToItem(row, 0, 0).x + arrow.width, row.width - 8)
            if (data.repeat) {
                compare(repeat.size, "xs")
                compare(repeat.type, "primary")
                mouseClick(repeat)
                compare(_repeatSpy.count, 1)
                compare(_repeatSpy.signalArguments[0][0], "task-7")
                compare(_clickSpy.count, 0)
            }
        }

        function test_timeInDefaultLocale() {
            const row = createRow({ "updatedAt": 1767189900 })
            const expected = new Date(1767189900 * 1000).toLocaleString(Qt.locale(), "dd MMM hh:mm:ss")
            compare(Probe.labels(row, expected).length, 1)
            const offset = new Date(1767189900 * 1000).getTimezoneOffset()
            const localeName = Qt.locale().name
            if (offset === 0 && localeName === "C")
                compare(expected, "31 Dec 14:05:00")
            if (offset === 300 && localeName === "ru_RU")
                compare(expected, "31 дек. 09:05:00")
        }

        function test_timeZeroIsStartOf1970() {
            const row = createRow({ "updatedAt": 0 })
            const expected = new Date(0).toLocaleString(Qt.locale(), "dd MMM hh:mm:ss")
            compare(Probe.labels(row, expected).length, 1)
        }

        function test_detailRows_data() {
            return [
                { tag: "no error", code: 0, message: "", answer: null, keys: ["Команда"] },
                { tag: "code only", code: 12, message: "", answer: null, keys: ["Код ошибки", "Команда"] },
                { tag: "six characters", code: 0, message: "Ошибка", answer: null, keys: ["Ошибка", "Команда"] },
                { tag: "five characters", code: 0, message: "abcde", answer: null, keys: ["Ошибка", "Команда"] },
                { tag: "four characters", code: 0, message: "abcd", answer: null, keys: ["Команда"] },
                { tag: "negative code", code: -1, message: "Нет связи", answer: { "ok": true },
                  keys: ["Код ошибки", "Ошибка", "Команда", "Ответ"] },
                { tag: "answer {}", code: 0, message: "", answer: {}, keys: ["Команда"] },
                { tag: "answer []", code: 0, message: "", answer: [], keys: ["Команда"] },
                { tag: "answer [1]", code: 0, message: "", answer: [1], keys: ["Команда"] },
                { tag: "answer [1,2]", code: 0, message: "", answer: [1, 2], keys: ["Команда", "Ответ"] },
                { tag: "answer true", code: 0, message: "", answer: true, keys: ["Команда"] },
                { tag: "answer false", code: 0, message: "", answer: false, keys: ["Команда", "Ответ"] },
                { tag: "answer 1234", code: 0, message: "", answer: 1234, keys: ["Команда"] },
                { tag: "answer 12345", code: 0, message: "", answer: 12345, keys: ["Команда", "Ответ"] },
                { tag: "answer empty text", code: 0, message: "", answer: "", keys: ["Команда"] },
                { tag: "answer text of 2", code: 0, message: "", answer: "ab", keys: ["Команда"] },
                { tag: "answer text of 3", code: 0, message: "", answer: "abc", keys: ["Команда", "Ответ"] }
            ]
        }

        function test_detailRows(data) {
            const row = openRow({ "errorCode": data.code, "errorMessage": data.message, "jsonAnswer": data.answer })
            compare(detailKeys(row), data.keys)
            if (data.keys.includes("Код ошибки"))
                compare(valueLabel(row, "Код ошибки").text, String(data.code))
            if (data.keys.includes("Ошибка"))
                compare(valueLabel(row, "Ошибка").text, data.message)
        }

        function test_answerFalseShowsFalse() {
            const row = openRow({ "jsonAnswer": false })
            compare(valueLabel(row, "Ответ").text, UiUtils.syntaxHighlight(false, true))
            verify(valueLabel(row, "Ответ").text.indexOf("false") >= 0)
        }

        function test_jsonIsHighlightedForTheTheme_data() {
            return [
                { tag: "dark", theme: "dark", dark: true },
                { tag: "light", theme: "light", dark: false }
            ]
        }

        function test_jsonIsHighlightedForTheTheme(data) {
            Theme.theme = data.theme
            const task = { "type": "sell", "items": [{ "price": 100 }] }
            const answer = "{\"ok\": true}"
            const row = openRow({ "jsonTask": task, "jsonAnswer": answer })
            const command = valueLabel(row, "Команда")
            compare(command.textFormat, Text.RichText)
            // The host's object as the card received it.
            compare(command.text, UiUtils.syntaxHighlight(row.jsonTask, data.dark))
            compare(JSON.parse(JSON.stringify(row.jsonTask)).items[0].price, 100)
            compare(valueLabel(row, "Ответ").text, UiUtils.syntaxHighlight(answer, data.dark))
            verify(command.text.indexOf(data.dark ? "#9cdcfe" : "#0499d4") >= 0, "keys in the theme's colour")
        }

        function test_longCommandIsCutUncoloured() {
            const task = { "data": "x".repeat(5000) }
            const row = openRow({ "jsonTask": task })
            const text = valueLabel(row, "Команда").text
            compare(text.length, 4096)
            compare(text.indexOf("<span"), -1)
        }

        function test_errorTextsArePlain_data() {
            return [
                { tag: "picture", message: "Ошибка <img src=\"qrc:/kx3uikit/icons/pen-white.svg\" width=\"300\" height=\"300\">" },
                { tag: "markup", message: "<b>ФН</b> &amp; <font color=\"red\">ОФД</font>" }
            ]
        }

        function test_errorTextsArePlain(data) {
            const row = openRow({ "errorCode": 5, "errorMessage": data.message })
            const message = valueLabel(row, "Ошибка")
            compare(message.text, data.message)
            compare(message.textFormat, Text.PlainText)
            verify(message.implicitHeight < 100, "no picture is laid out: " + message.implicitHeight)
            compare(valueLabel(row, "Код ошибки").textFormat, Text.PlainText)
        }

        function test_kktNameIsPlain() {
            const row = createRow({ "kktName": "<b>Касса</b>" })
            const shown = Probe.labels(row, "<b>Касса</b>")
            compare(shown.length, 1)
            compare(shown[0].textFormat, Text.PlainText)
        }

        function test_foldsOnlyAsItsListsCurrentItem() {
            const row = listRow({ "jsonTask": { "text": "команда ".repeat(200) } })
            listRow({ "uuid": "task-2" })
            _clickSpy.target = row
            waitForRendering(_list)
            compare(row.isCurrentItem, false)
            compare(row.height, 64)
            // Clicks outside the chevron and the button do nothing.
            mouseClick(row, 100, 32)
            mouseClick(row, 300, 32)
            compare(_list.currentIndex, -1)
            const arrow = chevron(row)
            mouseClick(arrow)
            compare(_clickSpy.count, 1)
            compare(_list.currentIndex, 0)
            verify(row.isCurrentItem)
            compare(arrow.rotation, 180, "the chevron turns at once")
            // The detail rows are created as the row opens and laid out with the next frame.
            tryVerify(() => detail(row, "Команда") !== undefined, 1000, "the detail rows are created")
            const command = detail(row, "Команда")
            const commandTop = () => command.mapToItem(row, 0, 0).y
            tryVerify(() => commandTop() === 64 + 16 && command.height > 100, 1000, "a long wrapped command")
            // The command is the last row shown; a margin of 28 lies below it.
            const full = commandTop() + command.height + 28
            verify(row.height < full, "the height animates")
            tryCompare(row, "height", full, 1000)
            // Another row becoming current folds this one.
            _list.currentIndex = 1
            compare(row.isCurrentItem, false)
            compare(arrow.rotation, 0)
            tryCompare(row, "height", 64, 1000)
        }

        function test_dividerUnderSummaryOnly() {
            const row = createRow()
            const dividers = ItemSearch.findAll(row, item => item.parent === row && item.height === 1
                                                  && item.color !== undefined)
            compare(dividers.length, 1)
            compare(dividers[0].y, 63)
            compare(dividers[0].width, row.width)
        }

        function test_outsideAListIsFolded() {
            const row = createRow({ "errorCode": 3 })
            compare(row.isCurrentItem, false)
            compare(row.height, 64)
            verify(row.clip)
            compare(detailKeys(row), [], "a folded row has no detail rows")
        }
    }
}
