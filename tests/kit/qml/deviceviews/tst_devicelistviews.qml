import QtQuick
import QtTest
import kx3UiKit
import "../devicecards/cardprobe.js" as Probe
import "../probes/itemsearch.js" as ItemSearch
import "hosts.js" as Hosts

Item {
    id: _root
    width: 1280
    height: 800

    ListModel { id: _local }
    ListModel { id: _remote }

    Component {
        id: _kkts
        KktsView {
            width: 1200
            height: 700
            model: _local
            remoteModel: _remote
        }
    }

    Component {
        id: _printers
        PrintersView {
            width: 1200
            height: 700
            model: _local
        }
    }

    Component {
        id: _scanners
        ScannersView {
            width: 1200
            height: 700
            model: _local
        }
    }

    Component {
        id: _acquirings
        AcquiringsView {
            width: 1200
            height: 700
            model: _local
        }
    }

    Component {
        id: _spyComponent
        SignalSpy {}
    }

    TestCase {
        id: _case
        name: "DeviceListViews"
        when: windowShown

        property var spies: ({})

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            _local.clear()
            _remote.clear()
        }

        function createView(component, signalNames, extra) {
            const view = createTemporaryObject(component, _root, extra || {})
            verify(view)
            spies = {}
            for (const name of signalNames)
                spies[name] = createTemporaryObject(_spyComponent, _case, { "target": view, "signalName": name })
            return view
        }

        function byName(root, name) {
            return ItemSearch.findAll(root, item => item.objectName === name)[0] || null
        }

        function cards(list) {
            const found = []
            for (let i = 0; i < list.count; ++i)
                found.push(list.itemAtIndex(i))
            return found
        }

        function scrollArea(view) {
            return ItemSearch.findAll(view, item => item.contentHeight !== undefined && item.flicking !== undefined)[0]
        }

        function footerButtons(view) {
            return Probe.buttons(view).filter(button => button.mapToItem(view, 0, 0).y > view.height - 104)
        }

        function lastSignal(name) {
            compare(spies[name].count, 1, name)
            return spies[name].signalArguments[0]
        }

        function test_kktsViewSignals_data() {
            return [
                { tag: "edit", control: "pen", signal: "editClicked", args: ["k2"] },
                { tag: "remove", control: "trash", signal: "removeClicked", args: ["k2", "Касса 2"] },
                { tag: "open shift", control: "Открыть смену", signal: "openShiftClicked", args: ["k2"] },
                { tag: "x report", control: "X-отчет", signal: "xReportClicked", args: ["k2"] },
                { tag: "ofd", control: "Диагностика ОФД", signal: "ofdDiagnosticsClicked", args: ["k2"] },
                { tag: "mass", control: "Массовые операции", signal: "massOperationClicked", args: ["k2"] },
                { tag: "sync", control: "Синхронизировать время", signal: "syncTime", args: ["k2"] },
                { tag: "close shift", control: "Закрыть смену", signal: "closeShiftClicked", args: ["k2"],
                  shift: "expired" }
            ]
        }

        function test_kktsViewSignals(data) {
            Hosts.fill(_local, [Hosts.kkt("k1", "Касса 1"),
                                Hosts.kkt("k2", "Касса 2", { "shiftStateName": data.shift || "closed" })])
            const signals = ["editClicked", "removeClicked", "openShiftClicked", "closeShiftClicked",
                             "xReportClicked", "ofdDiagnosticsClicked", "massOperationClicked", "syncTime",
                             "actionClicked", "addClicked", "taskManagerClicked"]
            const view = createView(_kkts, signals)
            const list = byName(view, "kktwidget.kktview")
            tryCompare(list, "count", 2)
            const card = list.itemAtIndex(1)
            card.isFullShow = true
            tryCompare(card, "height", card.shortHeight + card.bodyHeight, 2000)
            const control = data.control === "pen" ? Probe.images(card, "pen-white.svg")[0].parent.parent
                          : data.control === "trash" ? Probe.images(card, "trash-white.svg")[0].parent.parent
                          : Probe.button(card, data.control)
            verify(control, data.control)
            mouseClick(control)
            const args = lastSignal(data.signal)
            compare(args.length, data.args.length)
            for (let i = 0; i < data.args.length; ++i)
                compare(args[i], data.args[i])
            for (const name of signals)
                if (name !== data.signal)
                    compare(spies[name].count, 0, name)
        }

        function test_kktsViewLayout() {
            Hosts.fill(_local, [Hosts.kkt("k1", "Касса 1"), Hosts.kkt("k2", "Касса 2")])
            Hosts.fill(_remote, [Hosts.remoteKkt("r1", "Касса бара")])
            const view = createView(_kkts, ["addClicked", "taskManagerClicked"])
            const list = byName(view, "kktwidget.kktview")
            const remote = byName(view, "kktwidget.remotekktview")
            tryCompare(list, "count", 2)
            tryCompare(remote, "count", 1)
            const area = scrollArea(view)
            // One list holds both: no current row; the remote cards follow the last local card.
            compare(area.currentIndex, -1)
            compare(cards(remote)[0].y, cards(list)[1].y + 44)
            compare(area.contentHeight, 3 * 44)
            compare(cards(list)[0].width, area.width)
            compare(cards(remote)[0].width, area.width)
            compare(cards(remote)[0].isOnline, true)
            compare(area.mapToItem(view, 0, 0).x, 24)
            compare(area.mapToItem(view, 0, 0).y, 64)
            compare(area.width, 1200 - 48)
            compare(area.height, 700 - 104 - 64 - 8)
            verify(area.clip)
            verify(!area.interactive, "short content does not flick")
            compare(Probe.labels(view, "Доступные устройства").length, 1)

            const buttons = footerButtons(view)
            compare(buttons.map(button => [button.text, button.type, button.size]),
                    [["Диспетчер команд", "stroke", "l"], ["Добавить", "secondary", "l"]])
            compare(buttons[1].objectName, "settingspage.button_add")
            compare(buttons[1].mapToItem(view, 0, 0).x + buttons[1].width, 1200 - 24)
            compare(buttons[1].mapToItem(view, 0, 0).x - buttons[0].mapToItem(view, 0, 0).x - buttons[0].width, 24)
            mouseClick(buttons[0])
            mouseClick(buttons[1])
            compare(spies["taskManagerClicked"].count, 1)
            compare(spies["addClicked"].count, 1)
        }

        function test_kktsViewScrollsBothListsAsOne() {
            const rows = []
            for (let i = 0; i < 12; ++i)
                rows.push(Hosts.kkt("k" + i, "Касса " + i))
            Hosts.fill(_local, rows)
            Hosts.fill(_remote, [Hosts.remoteKkt("r1", "Касса бара"), Hosts.remoteKkt("r2", "Касса кухни")])
            const view = createView(_kkts, [])
            const area = scrollArea(view)
            tryCompare(area, "contentHeight", 14 * 44)
            verify(area.interactive)
            area.contentY = area.contentHeight - area.height
            const remote = byName(view, "kktwidget.remotekktview")
            const lastRemote = remote.itemAtIndex(1)
            verify(lastRemote)
            compare(lastRemote.mapToItem(area, 0, 0).y + lastRemote.height, area.height)
        }

        function test_expandingMakesTheAreaFlickable() {
            const rows = []
            for (let i = 0; i < 6; ++i)
                rows.push(Hosts.kkt("k" + i, "Касса " + i))
            Hosts.fill(_local, rows)
            const view = createView(_kkts, [])
            const area = scrollArea(view)
            tryCompare(area, "contentHeight", 6 * 44)
            verify(!area.interactive)
            byName(view, "kktwidget.kktview").itemAtIndex(5).isFullShow = true
            tryVerify(() => area.interactive, 2000)
        }

        function test_emptyModels_data() {
            return [
                { tag: "registers", component: _kkts, buttons: 2 },
                { tag: "printers", component: _printers, buttons: 2 },
                { tag: "scanners", component: _scanners, buttons: 1 },
                { tag: "acquirings", component: _acquirings, buttons: 1 }
            ]
        }

        function test_emptyModels(data) {
            const view = createView(data.component, [])
            compare(Probe.labels(view, "Доступные устройства").length, 1)
            compare(footerButtons(view).length, data.buttons)
            compare(footerButtons(view)[data.buttons - 1].text, "Добавить")
            for (const button of footerButtons(view))
                compare(button.mapToItem(view, 0, 0).y + button.height / 2, 700 - 104 / 2, "centred in the footer")
            compare(ItemSearch.findAll(view, item => Probe.isDetailRow(item)).length, 0)
            if (view.count !== undefined)
                compare(view.count, 0)
        }

        function test_printersView() {
            Hosts.fill(_local, [Hosts.printer("p1", "Кухня"), Hosts.printer("p2", "Бар")])
            Hosts.fill(_remote, [Hosts.remotePrinter("rp1", "Принтер зала")])
            const view = createView(_printers, ["actionClicked", "addClicked", "editClicked", "removeClicked",
                                                "taskManagerClicked"], { "remoteModel": _remote })
            const list = byName(view, "printerwidget.printersview")
            const remote = byName(view, "printerwidget.remoteprintersview")
            tryCompare(list, "count", 2)
            tryCompare(remote, "count", 1)
            compare(remote.itemAtIndex(0).typeNameFormat("zpl"), "Принтер этикеток")
            const card = list.itemAtIndex(1)
            mouseClick(Probe.images(card, "pen-white.svg")[0].parent.parent)
            compare(lastSignal("editClicked")[0], "p2")
            mouseClick(Probe.images(card, "trash-white.svg")[0].parent.parent)
            const removed = lastSignal("removeClicked")
            compare([removed[0], removed[1]], ["p2", "Бар"])
            card.isFullShow = true
            tryCompare(card, "height", card.shortHeight + card.bodyHeight, 2000)
            const drawer = Probe.button(card, "Открыть денежный ящик")
            // The remote cards move down below the opened card.
            tryVerify(() => remote.itemAtIndex(0).y >= card.y + card.height)
            mouseClick(drawer)
            const action = lastSignal("actionClicked")
            compare([action[0], action[1]], ["p2", "cashdrawer"])
            const buttons = footerButtons(view)
            compare(buttons.map(button => [button.text, button.type]),
                    [["Диспетчер печати", "stroke"], ["Добавить", "secondary"]])
            mouseClick(buttons[0])
            compare(spies["taskManagerClicked"].count, 1)
        }

        function test_printersViewWithoutRemoteModelOrDispatcher() {
            Hosts.fill(_local, [Hosts.printer("p1", "Кухня")])
            const view = createView(_printers, [], { "visibleTaskManagerButton": false })
            tryCompare(byName(view, "printerwidget.printersview"), "count", 1)
            compare(byName(view, "printerwidget.remoteprintersview").count, 0)
            const buttons = footerButtons(view)
            compare(buttons.map(button => button.text), ["Добавить"])
            compare(buttons[0].mapToItem(view, 0, 0).x + buttons[0].width, 1200 - 24)
        }

        function test_rowUuidIsReadAtClickTime() {
            Hosts.fill(_local, [Hosts.printer("p1", "Кухня")])
            const view = createView(_printers, ["editClicked", "removeClicked"])
            const list = byName(view, "printerwidget.printersview")
            tryCompare(list, "count", 1)
            _local.setProperty(0, "uuid", "p1-renamed")
            _local.setProperty(0, "name", "Кухня 2")
            mouseClick(Probe.images(list.itemAtIndex(0), "trash-white.svg")[0].parent.parent)
            const removed = lastSignal("removeClicked")
            compare([removed[0], removed[1]], ["p1-renamed", "Кухня 2"])
        }

        function test_singleListViews_data() {
            return [
                { tag: "scanners", component: _scanners, row: Hosts.scanner, action: "Калибровать", key: "calibrate" },
                { tag: "acquirings", component: _acquirings, row: Hosts.acquiring, action: "Сверка", key: "compare" }
            ]
        }

        function test_singleListViews(data) {
            const rows = []
            for (let i = 0; i < 20; ++i)
                rows.push(data.row("d" + i, "Устройство " + i))
            Hosts.fill(_local, rows)
            const view = createView(data.component, ["actionClicked", "addClicked", "editClicked", "removeClicked"])
            compare(view.count, 20)
            const list = ItemSearch.findAll(view, item => item.count !== undefined && item.itemAtIndex !== undefined)[0]
            compare(list.mapToItem(view, 0, 0).x, 24)
            compare(list.mapToItem(view, 0, 0).y, 64)
            compare(list.height, 700 - 104 - 72)
            verify(list.clip)
            verify(list.interactive, "20 cards do not fit")
            compare(list.currentIndex, -1)
            verify(list.itemAtIndex(19) === null, "cards off screen are not created")
            _local.remove(5, 15)
            tryCompare(view, "count", 5)
            verify(!list.interactive)

            const card = list.itemAtIndex(2)
            mouseClick(Probe.images(card, "pen-white.svg")[0].parent.parent)
            compare(lastSignal("editClicked")[0], "d2")
            mouseClick(Probe.images(card, "trash-white.svg")[0].parent.parent)
            const removed = lastSignal("removeClicked")
            compare([removed[0], removed[1]], ["d2", "Устройство 2"])
            card.isFullShow = true
            tryCompare(card, "height", card.shortHeight + card.bodyHeight, 2000)
            mouseClick(Probe.button(card, data.action))
            const action = lastSignal("actionClicked")
            compare([action[0], action[1]], ["d2", data.key])
            const buttons = footerButtons(view)
            compare(buttons.map(button => button.text), ["Добавить"])
            mouseClick(buttons[0])
            compare(spies["addClicked"].count, 1)
        }
    }
}
