import QtQuick
import QtTest
import kx3UiKit
import "../devicecards/cardprobe.js" as Probe
import "../probes/itemsearch.js" as ItemSearch

Item {
    id: _root
    width: 1280
    height: 800

    ListModel { id: _found }

    Item {
        id: _host
        width: 900
        height: 600
    }

    Component {
        id: _viewComponent
        DeviceSearchView {
            deviceModel: _found
        }
    }

    SignalSpy {
        id: _startSpy
        signalName: "startedSearching"
    }

    SignalSpy {
        id: _stopSpy
        signalName: "stoppedSearching"
    }

    TestCase {
        name: "DeviceSearchView"
        when: windowShown

        readonly property string offHint: "Включите поиск, чтобы подключить оборудование поблизости"
        readonly property string onHint: "Убедитесь, что на оборудовании, которое вы хотите подключить, включен режим сопряжения  "

        property var order: []

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            _found.clear()
            _host.width = 900
        }

        function device(i) {
            return { "type": "Принтер", "connectionType": "ip", "ip": "192.168.0." + i, "port": 9100, "mac": "" }
        }

        function createView() {
            const view = createTemporaryObject(_viewComponent, _host)
            verify(view)
            order = []
            _startSpy.clear()
            _startSpy.target = view
            _stopSpy.clear()
            _stopSpy.target = view
            view.startedSearching.connect(() => order.push("started"))
            view.stoppedSearching.connect(() => order.push("stopped"))
            return view
        }

        function toggle(view) {
            return ItemSearch.findAll(view, item => item.checked !== undefined && item.toggle !== undefined)[0]
        }

        function list(view) {
            return ItemSearch.findAll(view, item => item.count !== undefined && item.itemAtIndex !== undefined)[0]
        }

        function test_startsOffAndEmitsNothing() {
            for (let i = 0; i < 3; ++i)
                _found.append(device(i))
            const view = createView()
            compare(view.width, 900)
            compare(view.height, 600)
            verify(!toggle(view).checked)
            compare(Probe.labels(view, offHint).length, 1)
            verify(!list(view).visible)
            wait(50)
            compare(_startSpy.count + _stopSpy.count, 0)
        }

        function test_switchEmitsOncePerChange() {
            const view = createView()
            const control = toggle(view)
            mouseClick(control)
            compare(Probe.labels(view, onHint).length, 1, "the hint switches at once")
            verify(list(view).visible)
            mouseClick(control)
            compare(Probe.labels(view, offHint).length, 1)
            verify(!list(view).visible)
            mouseClick(control)
            compare(order, ["started", "stopped", "started"])
        }

        function test_rowsAddedWhileOffShowWhenOn() {
            const view = createView()
            _found.append(device(1))
            _found.append(device(2))
            mouseClick(toggle(view))
            const listView = list(view)
            tryCompare(listView, "count", 2)
            tryVerify(() => listView.itemAtIndex(1) !== null)
            const entry = listView.itemAtIndex(1)
            compare(entry.width, listView.width)
            compare(entry.ip, "192.168.0.2")
            mouseClick(toggle(view))
            compare(_found.count, 2, "turning off leaves the model alone")
        }

        function test_layoutAndScrolling() {
            for (let i = 0; i < 20; ++i)
                _found.append(device(i))
            const view = createView()
            mouseClick(toggle(view))
            const listView = list(view)
            compare(listView.x, 24)
            compare(listView.y, 113)
            compare(listView.width, 900 - 48)
            compare(listView.height, 600 - 113 - 12)
            compare(listView.spacing, 8)
            verify(listView.clip)
            verify(listView.interactive, "20 entries of 64 do not fit")
            const control = toggle(view)
            compare(control.x + control.width, 900 - 24)
            compare(control.y, 24)
            const hint = Probe.labels(view, onHint)[0]
            const before = hint.mapToItem(view, 0, 0).y
            listView.contentY = 300
            compare(hint.mapToItem(view, 0, 0).y, before)
            compare(hint.y, 73)
        }

        function test_emptyOrMissingModel() {
            const view = createView()
            view.deviceModel = undefined
            mouseClick(toggle(view))
            compare(list(view).count, 0)
            compare(Probe.labels(view, onHint).length, 1)
        }

        function test_narrowPanelKeepsTheHintOnOneLine() {
            _host.width = 300
            const view = createView()
            const hint = Probe.labels(view, offHint)[0]
            compare(hint.lineCount, 1)
            verify(hint.x + hint.width > view.width)
        }

        function test_destroyingWhileSearchingEmitsNothing() {
            const view = createView()
            mouseClick(toggle(view))
            compare(order, ["started"])
            view.destroy()
            wait(20)
            compare(order, ["started"])
        }
    }
}
