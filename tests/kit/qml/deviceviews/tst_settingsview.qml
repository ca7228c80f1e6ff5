import QtQuick
import QtQuick.Controls.Basic
import QtTest
import kx3UiKit
import "../devicecards/cardprobe.js" as Probe
import "../probes/itemsearch.js" as ItemSearch

Item {
    id: _root
    width: 1280
    height: 800

    // The host's settings model: rows by role, and the level it lists.
    ListModel {
        id: _settings

        property int minUsefulLevel: -1

        // Values of several types share the value role.
        dynamicRoles: true
    }

    Component {
        id: _viewComponent
        DeviceSettingsView {
            width: 1200
            height: 700
            visible: true
            model: _settings
        }
    }

    Component {
        id: _stackComponent
        StackView {
            width: 1200
            height: 700
        }
    }

    Component {
        id: _coverComponent
        Rectangle {
            color: "gray"
        }
    }

    SignalSpy {
        id: _saveSpy
        signalName: "saveClicked"
    }

    SignalSpy {
        id: _backSpy
        signalName: "backClicked"
    }

    TestCase {
        id: _case
        name: "DeviceSettingsView"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            _settings.clear()
            _settings.minUsefulLevel = -1
        }

        function setting(name, dataType, value, overrides) {
            return Object.assign({ "name": name, "level": 0, "value": value, "widgetType": "", "comment": "",
                                   "errorText": "", "options": [], "dataType": dataType, "isLoading": false,
                                   "isRequired": false, "onlyVariants": false, "additionalData": "" },
                                 overrides || {})
        }

        function fill(count) {
            _settings.append(setting("BaudRate", "int", "9600"))
            _settings.append(setting("Host", "QString", "192.168.0.5", { "level": 1 }))
            _settings.append(setting("UseTls", "bool", false, { "isRequired": true }))
            _settings.append(setting("Extra", "QVariantMap", "", {}))
            for (let i = 4; i < count; ++i)
                _settings.append(setting("Field" + i, "QString", "v" + i))
        }

        function createView(props) {
            const view = createTemporaryObject(_viewComponent, _root, props || {})
            verify(view)
            _saveSpy.clear()
            _saveSpy.target = view
            _backSpy.clear()
            _backSpy.target = view
            return view
        }

        function list(view) {
            return ItemSearch.findAll(view, item => item.count !== undefined && item.itemAtIndex !== undefined
                                              && item.headerItem !== undefined && item.model === _settings)[0]
        }

        function rowsOf(view) {
            const listView = list(view)
            const rows = []
            for (let i = 0; i < listView.count; ++i)
                rows.push(listView.itemAtIndex(i))
            return rows
        }

        function tab(view, text) {
            return ItemSearch.findAll(view, item => item.isCurrent !== undefined && item.text === text)[0]
        }

        function currentTabs(view) {
            return ["Базовые", "Расширенные", "Экспертные"].filter(text => tab(view, text).isCurrent)
        }

        function test_levelsAreWrittenIntoTheModel() {
            fill(4)
            const view = createView()
            compare(currentTabs(view), ["Базовые"])
            compare(_settings.minUsefulLevel, -1, "nothing is written at start")
            mouseClick(tab(view, "Расширенные"))
            compare(_settings.minUsefulLevel, 1)
            compare(currentTabs(view), ["Расширенные"])
            mouseClick(tab(view, "Экспертные"))
            compare(_settings.minUsefulLevel, 2)
            mouseClick(tab(view, "Базовые"))
            compare(_settings.minUsefulLevel, 0)
            verify(Qt.colorEqual(tab(view, "Базовые").background.children[0].color, Theme.colorBrand))
            verify(Qt.colorEqual(tab(view, "Экспертные").background.children[0].color, Theme.colorStrokeLight))
            // The current tab writes its level again.
            _settings.minUsefulLevel = 7
            mouseClick(tab(view, "Базовые"))
            compare(_settings.minUsefulLevel, 0)
        }

        function test_rowsFollowTheModel() {
            fill(4)
            const view = createView()
            const rows = rowsOf(view)
            compare(rows.length, 4)
            compare(rows.map(row => row.title), ["BaudRate", "Host", "UseTls", "Extra"])
            compare(rows.map(row => row.fieldType), ["int", "QString", "bool", "QVariantMap"])
            compare(rows[1].titleLevel, 1)
            compare(rows[2].isRequired, true)
            compare(rows.map(row => row.isTitle), [false, false, false, false])
            _settings.setProperty(0, "errorText", "Неверная скорость")
            compare(rows[0].error, "Неверная скорость")
            _settings.setProperty(1, "value", "10.0.0.1")
            compare(rows[1].body, "10.0.0.1")
            _settings.append(setting("Port", "int", "9100"))
            tryCompare(list(view), "count", 5)
            _settings.remove(0)
            tryCompare(list(view), "count", 4)
            tryVerify(() => rowsOf(view)[0].title === "Host")
        }

        function test_typedValuesAreWrittenBack() {
            fill(4)
            const view = createView()
            const rows = rowsOf(view)
            // The digits field writes text, not a number.
            const digits = ItemSearch.findAll(rows[0], item => item.textField !== undefined)[0]
            verify(digits, "a text field for an int setting")
            mouseClick(digits.textField)
            digits.textField.selectAll()
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_9)
            keyClick(Qt.Key_2)
            keyClick(Qt.Key_Return)
            compare(_settings.get(0).value, "192")
            compare(typeof _settings.get(0).value, "string")
            // The check box writes true, then false.
            const box = ItemSearch.findAll(rows[2], item => item.checked !== undefined && item.toggle !== undefined)[0]
            verify(box, "a check box for a bool setting")
            mouseClick(box)
            compare(_settings.get(2).value, true)
            mouseClick(box)
            compare(_settings.get(2).value, false)
        }

        function test_reportedValuesAreWrittenAsTheyCome_data() {
            return [
                { tag: "path", value: "home/user/logo.png" },
                { tag: "camera", value: "/dev/video0" },
                { tag: "empty", value: "" }
            ]
        }

        function test_reportedValuesAreWrittenAsTheyCome(data) {
            fill(4)
            const view = createView()
            rowsOf(view)[1].bodyInputed(data.value)
            compare(_settings.get(1).value, data.value)
            compare(rowsOf(view)[1].body, data.value)
        }

        function test_noEditorForOtherTypes() {
            fill(4)
            const view = createView()
            const row = rowsOf(view)[3]
            compare(ItemSearch.findAll(row, item => item.textField !== undefined || item.toggle !== undefined).length, 0)
        }

        function test_buttons_data() {
            return [
                { tag: "both", test: true, texts: ["Сохранить и проверить", "Сохранить"] },
                { tag: "save only", test: false, texts: ["Сохранить"] }
            ]
        }

        function test_buttons(data) {
            const view = createView({ "visibleTestButton": data.test })
            const buttons = Probe.buttons(view).filter(button => button.mapToItem(view, 0, 0).y > 700 - 104)
            compare(buttons.map(button => button.text), data.texts)
            const save = buttons[buttons.length - 1]
            compare(save.objectName, "settingspage.button_save")
            compare(save.type, "secondary")
            compare(save.mapToItem(view, 0, 0).x + save.width, 1200 - 20)
            mouseClick(save)
            compare(_saveSpy.count, 1)
            compare(_saveSpy.signalArguments[0][0], false)
            if (data.test) {
                compare(buttons[0].type, "primary")
                mouseClick(buttons[0])
                compare(_saveSpy.count, 2)
                compare(_saveSpy.signalArguments[1][0], true)
            }
        }

        function test_headerAndBack_data() {
            return [
                { tag: "dark", theme: "dark", icon: "arrow-back-white.svg" },
                { tag: "light", theme: "light", icon: "arrow-back-gray.svg" }
            ]
        }

        function test_headerAndBack(data) {
            Theme.theme = data.theme
            const view = createView()
            compare(view.title, "Редактирование устройства")
            compare(Probe.labels(view, "Редактирование устройства").length, 1)
            view.title = "Атол 30Ф"
            compare(Probe.labels(view, "Атол 30Ф").length, 1)
            const back = Probe.images(view, data.icon)[0].parent.parent
            mouseClick(back)
            compare(_backSpy.count, 1)
            Theme.theme = "dark"
        }

        function test_rowsStayInsideThePanel() {
            fill(4)
            const view = createView()
            const listView = list(view)
            compare(listView.mapToItem(view, 0, 0).x, 24)
            compare(listView.mapToItem(view, 0, 0).y, 80)
            compare(listView.width, 1200 - 48)
            compare(listView.height, 700 - 104 - 80)
            verify(listView.clip)
            for (const row of rowsOf(view)) {
                const x = row.mapToItem(view, 0, 0).x
                compare(x, 24 + 8)
                compare(x + row.width, 1200 - 24 - 8)
            }
        }

        function test_scrolling() {
            fill(4)
            const view = createView()
            verify(!list(view).interactive, "four rows fit")
            _settings.clear()
            fill(30)
            const listView = list(view)
            tryVerify(() => listView.interactive)
            // Delegates settle the content height as they come: scroll to the end until it stays.
            for (let i = 0; i < 5; ++i) {
                listView.contentY = listView.originY + listView.contentHeight + listView.bottomMargin - listView.height
                wait(20)
            }
            const last = listView.itemAtIndex(29)
            verify(last)
            compare(listView.height - (last.mapToItem(listView, 0, 0).y + last.height), 16)
        }

        function test_leavingTheViewResetsTheTabsOnly() {
            fill(4)
            const stack = createTemporaryObject(_stackComponent, _root)
            const view = createTemporaryObject(_viewComponent, null, { "visible": false })
            stack.push(view, {}, StackView.Immediate)
            verify(view.visible)
            mouseClick(tab(view, "Экспертные"))
            compare(_settings.minUsefulLevel, 2)
            stack.push(_coverComponent, {}, StackView.Immediate)
            compare(currentTabs(view), ["Базовые"])
            stack.pop(StackView.Immediate)
            compare(currentTabs(view), ["Базовые"])
            compare(_settings.minUsefulLevel, 2, "nothing written on leaving")
        }
    }
}
