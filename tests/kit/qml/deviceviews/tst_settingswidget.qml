import QtQuick
import QtQuick.Controls.Basic
import QtTest
import kx3UiKit
import "../devicecards/cardprobe.js" as Probe
import "../probes/itemsearch.js" as ItemSearch
import "hosts.js" as Hosts

Item {
    id: _root
    width: 1280
    height: 800

    // The host's controller: records every call.
    QtObject {
        id: _crud

        property bool busy: false
        property var calls: []

        signal settingsRequested(string title)
        signal closeSettingsRequested

        function add() {
            calls = calls.concat([["add"]])
        }

        function edit(uuid) {
            calls = calls.concat([["edit", uuid]])
        }

        function remove(uuid) {
            calls = calls.concat([["remove", uuid]])
        }

        function save(needCheck) {
            calls = calls.concat([["save", needCheck]])
        }

        function stopUpdateSettings() {
            calls = calls.concat([["stopUpdateSettings"]])
        }
    }

    // A controller that has no busy flag at all.
    QtObject {
        id: _plainCrud

        signal settingsRequested(string title)
        signal closeSettingsRequested

        function add() {
        }
    }

    ListModel { id: _devices }
    ListModel { id: _remoteDevices }
    ListModel {
        id: _settingsModel

        property int minUsefulLevel: 0
    }
    ListModel { id: _tasks }

    Component {
        id: _pageComponent
        KktSettingsWidget {
            width: 1200
            height: 760
            crud: _crud
            devicesModel: _devices
            remoteDevicesModel: _remoteDevices
            settingsModel: _settingsModel
            taskModel: _tasks
        }
    }

    Component {
        id: _spyComponent
        SignalSpy {}
    }

    TestCase {
        id: _case
        name: "KktSettingsWidget"
        when: windowShown

        property var page: null
        property var spies: ({})
        property var lastNext: null
        // Turns null when the item it holds is destroyed.
        property Item watched: null

        readonly property var diagnostics: ({
            "notSentCount": 4, "notSentFirstDocNumber": 120, "notSentFirstDocDateTime": "2025-05-01T10:20:30",
            "networkCode": 2, "networkDescription": "Нет сети", "ofdCode": null, "fnCode": 3,
            "documentNumber": 118, "fnCommandCode": 36, "dataForSendIsEmpty": true, "unknownKey": 5
        })

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function init() {
            _crud.busy = false
            _crud.calls = []
            Hosts.fill(_devices, [Hosts.kkt("k1", "Касса 1"), Hosts.kkt("k2", "Касса <b>2</b>")])
            Hosts.fill(_remoteDevices, [Hosts.remoteKkt("r1", "Касса бара")])
            _tasks.clear()
            _tasks.append({ "uuid": "t1", "updatedAt": 1767189900, "kktName": "Касса 1", "taskName": "Sell",
                            "isCompleted": false, "errorCode": 0, "errorMessage": "", "jsonTask": "{}",
                            "jsonAnswer": "" })
            page = createTemporaryObject(_pageComponent, _root)
            verify(page)
            spies = {}
            for (const name of ["openShiftClicked", "closeShiftClicked", "xReportClicked", "massOperationClicked",
                                "syncTime", "ofdDiagnosticsClicked", "taskManagerClicked", "repeatTaskClicked"])
                spies[name] = createTemporaryObject(_spyComponent, _case, { "target": page, "signalName": name })
            page.ofdDiagnosticsClicked.connect((uuid, next) => { lastNext = next })
            lastNext = null
        }

        function stack() {
            return ItemSearch.findAll(page, item => item.depth !== undefined && item.currentItem !== undefined)[0]
        }

        function settle() {
            tryCompare(stack(), "busy", false)
        }

        // The views on the stack, bottom to top, by their kit type.
        function stackNames() {
            const names = []
            const view = stack()
            for (let i = 0; i < view.depth; ++i)
                names.push(kind(view.get(i, StackView.DontLoad)))
            return names
        }

        function kind(item) {
            if (item.remoteModel !== undefined)
                return "list"
            if (item.notSentCount !== undefined)
                return "diagnostics"
            if (item.visibleTestButton !== undefined)
                return "settings"
            if (item.repeatTaskClicked !== undefined)
                return "tasks"
            return "?"
        }

        function current() {
            return stack().currentItem
        }

        function listView() {
            return ItemSearch.findAll(page, item => item.objectName === "kktwidget.kktview")[0]
        }

        function card(index) {
            tryVerify(() => listView().itemAtIndex(index) !== null)
            return listView().itemAtIndex(index)
        }

        function openCard(index) {
            const kkt = card(index)
            kkt.isFullShow = true
            tryCompare(kkt, "height", kkt.shortHeight + kkt.bodyHeight, 2000)
            // The remote cards move down below the opened card.
            const remote = ItemSearch.findAll(page, item => item.objectName === "kktwidget.remotekktview")[0]
            tryVerify(() => {
                const first = remote.itemAtIndex(0)
                // Or below the view, where the list has no card for it.
                return first ? first.y >= kkt.y + kkt.height
                             : kkt.y + kkt.height >= remote.list.contentY + remote.list.height
            })
            return kkt
        }

        function footerButton(view, text) {
            return Probe.buttons(view).filter(button => button.text === text)[0]
        }

        function backButton(view) {
            return Probe.images(view, "arrow-back-white.svg")[0].parent.parent
        }

        function _dialogOf(item) {
            for (let i = 0; i < item.data.length; ++i)
                if (item.data[i].objectName === "settingspage.status_dialog")
                    return item.data[i]
            return null
        }

        function openDiagnostics(index) {
            mouseClick(Probe.button(openCard(index || 0), "Диагностика ОФД"))
            compare(spies["ofdDiagnosticsClicked"].count, 1)
            verify(typeof lastNext === "function")
            return lastNext
        }

        function test_lateNextAfterThePageIsGone_data() {
            return [
                { tag: "diagnostics", text: JSON.stringify(diagnostics) },
                { tag: "not JSON", text: "{" }
            ]
        }

        // The host answers after the page is gone: the answer does nothing and throws nothing.
        function test_lateNextAfterThePageIsGone(data) {
            const next = openDiagnostics(0)
            watched = page
            page.destroy()
            tryCompare(_case, "watched", null)
            next(data.text)
        }

        function test_createdWithTheListAlone() {
            compare(stackNames(), ["list"])
            verify(current().visible)
            verify(page.enabled)
            _crud.closeSettingsRequested()
            settle()
            compare(stackNames(), ["list"])
            stack().pop()
            compare(stackNames(), ["list"], "the list never leaves")
        }

        function test_addAndEditCallTheController() {
            mouseClick(footerButton(current(), "Добавить"))
            mouseClick(Probe.images(card(1), "pen-white.svg")[0].parent.parent)
            compare(_crud.calls, [["add"], ["edit", "k2"]])
            settle()
            compare(stackNames(), ["list"], "no navigation")
        }

        function test_cardActionsBecomePageSignals_data() {
            return [
                { tag: "open shift", text: "Открыть смену", signal: "openShiftClicked" },
                { tag: "x report", text: "X-отчет", signal: "xReportClicked" },
                { tag: "mass", text: "Массовые операции", signal: "massOperationClicked" },
                { tag: "sync", text: "Синхронизировать время", signal: "syncTime" },
                { tag: "close", text: "Закрыть смену", signal: "closeShiftClicked", state: "opened" }
            ]
        }

        function test_cardActionsBecomePageSignals(data) {
            if (data.state)
                _devices.setProperty(1, "shiftStateName", data.state)
            mouseClick(Probe.button(openCard(1), data.text))
            compare(spies[data.signal].count, 1)
            compare(spies[data.signal].signalArguments[0][0], "k2")
            compare(_crud.calls, [])
            settle()
            compare(stackNames(), ["list"])
        }

        function test_removalDialog_data() {
            return [
                { tag: "accept", accept: true },
                { tag: "reject", accept: false }
            ]
        }

        function test_removalDialog(data) {
            mouseClick(Probe.images(card(1), "trash-white.svg")[0].parent.parent)
            const dialog = _dialogOf(page)
            verify(dialog)
            tryCompare(dialog, "opened", true)
            compare(dialog.uuid, "k2")
            compare(dialog.name, "Касса <b>2</b>")
            verify(dialog.isError)
            compare(dialog.acceptText, "Удалить")
            compare(dialog.acceptType, "attention")
            // The name shows as typed, markup included.
            const title = ItemSearch.findAll(dialog.contentItem, item => item.text !== undefined
                                                                     && String(item.text).indexOf("удалить") >= 0)[0]
            verify(title)
            compare(title.textFormat, Text.AutoText)
            verify(title.text.indexOf("Касса &lt;b&gt;2&lt;/b&gt;?") >= 0, title.text)
            compare(dialog.body, "")
            const button = ItemSearch.findAll(dialog.contentItem, item => item.objectName
                                          === (data.accept ? "statusdialog.accept_button" : "statusdialog.reject_button"))[0]
            mouseClick(button)
            tryCompare(dialog, "visible", false)
            compare(_crud.calls, data.accept ? [["remove", "k2"]] : [])
        }

        function test_removalTitleWithAnEmptyName() {
            _devices.setProperty(0, "name", "")
            mouseClick(Probe.images(card(0), "trash-white.svg")[0].parent.parent)
            const dialog = _dialogOf(page)
            tryCompare(dialog, "opened", true)
            compare(dialog.text, "<span>Вы действительно хотите удалить ?</span>")
            mouseClick(ItemSearch.findAll(dialog.contentItem, item => item.objectName === "statusdialog.reject_button")[0])
            tryCompare(dialog, "visible", false)
        }

        function test_removalCannotBeAcceptedWhileBusy() {
            mouseClick(Probe.images(card(0), "trash-white.svg")[0].parent.parent)
            const dialog = _dialogOf(page)
            tryCompare(dialog, "opened", true)
            _crud.busy = true
            compare(dialog.enableAccept, false)
            const accept = ItemSearch.findAll(dialog.contentItem, item => item.objectName === "statusdialog.accept_button")[0]
            verify(!accept.enabled, "shows disabled")
            mouseClick(accept)
            compare(_crud.calls, [])
            verify(dialog.visible)
            _crud.busy = false
            mouseClick(accept)
            tryCompare(dialog, "visible", false)
            compare(_crud.calls, [["remove", "k1"]])
        }

        function test_diagnosticsThroughNext() {
            const next = openDiagnostics(1)
            compare(spies["ofdDiagnosticsClicked"].signalArguments[0][0], "k2")
            settle()
            compare(stackNames(), ["list"], "nothing until the host calls next")
            next(JSON.stringify(diagnostics))
            settle()
            compare(stackNames(), ["list", "diagnostics"])
            const view = current()
            compare(view.width, stack().width)
            compare(view.notSentCount, 4)
            compare(view.networkDescription, "Нет сети")
            compare(view.ofdCode, 0, "null gives the default")
            compare(view.ofdDescription, "", "missing gives the default")
            compare(view.dataForSendIsEmpty, true)
            compare(view.notSentFirstDocDateTime, "2025-05-01T10:20:30")
            compare(view.lastSuccessKeysUpdate, "")
            // Called again while current: the new data, still one diagnostics view.
            next(JSON.stringify({ "notSentCount": 9 }))
            settle()
            compare(stackNames(), ["list", "diagnostics"])
            compare(view.notSentCount, 9)
            compare(view.networkDescription, "")
            mouseClick(backButton(view))
            settle()
            compare(stackNames(), ["list"])
            compare(view.notSentCount, 9, "the data stays when the view is popped")
        }

        function test_invalidDiagnosticsTextThrowsToTheCaller() {
            const next = openDiagnostics(0)
            next(JSON.stringify({ "notSentCount": 3 }))
            settle()
            let error = null
            try {
                next("{ not json")
            } catch (e) {
                error = e
            }
            verify(error instanceof SyntaxError, String(error))
            compare(current().notSentCount, 3)
            compare(stackNames(), ["list", "diagnostics"])
        }

        function test_nonObjectDiagnosticsGiveDefaults_data() {
            return [
                { tag: "array", text: "[1, 2]" },
                { tag: "number", text: "42" },
                { tag: "string", text: "\"notSentCount\"" },
                { tag: "null", text: "null" }
            ]
        }

        function test_nonObjectDiagnosticsGiveDefaults(data) {
            const next = openDiagnostics(0)
            next(JSON.stringify({ "notSentCount": 3, "fnDescription": "x" }))
            next(data.text)
            settle()
            compare(stackNames(), ["list", "diagnostics"])
            compare(current().notSentCount, 0)
            compare(current().fnDescription, "")
        }

        function test_taskManager() {
            let currentOnSignal = null
            page.taskManagerClicked.connect(() => { currentOnSignal = stack().depth })
            mouseClick(footerButton(current(), "Диспетчер команд"))
            compare(spies["taskManagerClicked"].count, 1)
            compare(currentOnSignal, 1, "the host hears of it before the push")
            settle()
            compare(stackNames(), ["list", "tasks"])
            const tasks = current()
            const row = ItemSearch.findAll(tasks, item => item.repeatClicked !== undefined && item.uuid === "t1")[0]
            mouseClick(Probe.button(row, "Повторить"))
            compare(spies["repeatTaskClicked"].count, 1)
            compare(spies["repeatTaskClicked"].signalArguments[0][0], "t1")
            // The host opens the editor over the dispatcher; its back returns there.
            _crud.settingsRequested("Касса 1")
            settle()
            compare(stackNames(), ["list", "tasks", "settings"])
            mouseClick(backButton(current()))
            settle()
            compare(_crud.calls, [["stopUpdateSettings"]])
            compare(stackNames(), ["list", "tasks"])
            mouseClick(backButton(current()))
            settle()
            compare(stackNames(), ["list"])
        }

        function test_diagnosticsOverTheDispatcher() {
            const next = openDiagnostics(0)
            mouseClick(footerButton(current(), "Диспетчер команд"))
            settle()
            next("{}")
            settle()
            compare(stackNames(), ["list", "tasks", "diagnostics"])
            mouseClick(backButton(current()))
            settle()
            compare(stackNames(), ["list", "tasks"])
            mouseClick(backButton(current()))
            settle()
            compare(stackNames(), ["list"])
        }

        function test_dispatcherBackPopsToTheList() {
            mouseClick(footerButton(current(), "Диспетчер команд"))
            settle()
            _crud.settingsRequested("Касса 1")
            settle()
            const next = openDiagnosticsFromBelow()
            next("{}")
            settle()
            compare(stackNames(), ["list", "tasks", "settings", "diagnostics"])
            stack().pop(stack().get(1), StackView.Immediate)
            settle()
            mouseClick(backButton(current()))
            settle()
            compare(stackNames(), ["list"])
        }

        // The list's card is no longer on screen: ask for diagnostics as the card would.
        function openDiagnosticsFromBelow() {
            card(0).ofdDiagnosticsClicked()
            return lastNext
        }

        function test_settingsRequests() {
            const settings = ItemSearch.findAll(page, item => item.visibleTestButton !== undefined)[0]
            compare(settings.title, "Редактирование устройства")
            _crud.settingsRequested("Касса 1")
            settle()
            compare(stackNames(), ["list", "settings"])
            compare(settings.title, "Касса 1")
            verify(settings.visibleTestButton)
            compare(settings.cameraPicker, null)
            compare(settings.model, _settingsModel)
            // Again while current: only the title changes.
            _crud.settingsRequested("Касса 2")
            settle()
            compare(stackNames(), ["list", "settings"])
            compare(settings.title, "Касса 2")
            mouseClick(footerButton(settings, "Сохранить"))
            mouseClick(footerButton(settings, "Сохранить и проверить"))
            compare(_crud.calls, [["save", false], ["save", true]])
            // Under the diagnostics view: the title changes, the diagnostics view stays current.
            const next = openDiagnosticsFromBelow()
            next("{}")
            settle()
            _crud.settingsRequested("Касса 3")
            settle()
            compare(stackNames(), ["list", "settings", "diagnostics"])
            compare(settings.title, "Касса 3")
            _crud.closeSettingsRequested()
            settle()
            compare(stackNames(), ["list", "settings", "diagnostics"], "not the current view: nothing")
            mouseClick(backButton(current()))
            settle()
            _crud.closeSettingsRequested()
            settle()
            compare(stackNames(), ["list"])
            compare(_crud.calls.filter(call => call[0] === "stopUpdateSettings").length, 0,
                    "closing on the host's request does not stop updates")
            _crud.settingsRequested("Касса 4")
            settle()
            compare(settings.title, "Касса 4")
        }

        function test_controllerWithoutBusyLeavesThePageEnabled() {
            page.crud = _plainCrud
            verify(page.enabled)
            _plainCrud.settingsRequested("Касса 9")
            settle()
            compare(stackNames(), ["list", "settings"], "the page follows the new controller")
        }

        function test_busyDisablesThePageInPlace() {
            mouseClick(footerButton(current(), "Диспетчер команд"))
            settle()
            _crud.busy = true
            verify(!page.enabled)
            compare(stackNames(), ["list", "tasks"])
            mouseClick(backButton(current()))
            settle()
            compare(stackNames(), ["list", "tasks"], "no button reacts")
            _crud.busy = false
            verify(page.enabled)
            mouseClick(backButton(current()))
            settle()
            compare(stackNames(), ["list"])
            _crud.busy = true
            const add = footerButton(current(), "Добавить")
            verify(Qt.colorEqual(add.color, Theme.colorBackgroundAdditive), "disabled look")
            mouseClick(add)
            compare(_crud.calls, [])
        }
    }
}
