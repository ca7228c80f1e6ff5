import QtQuick
import QtTest
import kx3UiKit
import "../devicecards/cardprobe.js" as Probe
import "../probes/itemsearch.js" as ItemSearch

Item {
    id: _root
    width: 1280
    height: 800

    ListModel { id: _tasks }

    Component {
        id: _widgetComponent
        KktTaskManagerWidget {
            width: 1200
            height: 700
            model: _tasks
        }
    }

    SignalSpy {
        id: _repeatSpy
        signalName: "repeatTaskClicked"
    }

    SignalSpy {
        id: _backSpy
        signalName: "backClicked"
    }

    TestCase {
        name: "KktTaskManagerWidget"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            _tasks.clear()
        }

        function task(uuid, completed) {
            return { "uuid": uuid, "updatedAt": 1767189900, "kktName": "Касса 1", "taskName": "Sell",
                     "isCompleted": completed, "errorCode": 0, "errorMessage": "", "jsonTask": "{\"a\": 1}",
                     "jsonAnswer": "" }
        }

        function createWidget(count, completed) {
            for (let i = 0; i < count; ++i)
                _tasks.append(task("t" + i, completed !== undefined ? completed : i % 2 === 0))
            const widget = createTemporaryObject(_widgetComponent, _root)
            verify(widget)
            _repeatSpy.clear()
            _repeatSpy.target = widget
            _backSpy.clear()
            _backSpy.target = widget
            return widget
        }

        function list(widget) {
            return ItemSearch.findAll(widget, item => item.count !== undefined && item.itemAtIndex !== undefined)[0]
        }

        function chevron(row) {
            return Probe.images(row, "arrow-down-blue.svg")[0].parent.parent
        }

        function test_emptyModelShowsTheFrame() {
            const widget = createWidget(0)
            verify(Qt.colorEqual(widget.color, Theme.colorBackgroundBasic))
            compare(widget.radius, 8)
            compare(Probe.labels(widget, "Диспетчер команд").length, 1)
            const titles = ["Дата и время", "Имя ККТ", "Задача", "Статус"].map(text => Probe.labels(widget, text)[0])
            const listView = list(widget)
            titles.forEach((label, i) => {
                verify(label, "column title " + i)
                compare(label.mapToItem(listView, 0, 0).x, i * listView.width / 5)
                compare(label.height, 60)
                compare(label.leftPadding, 4)
                verify(label.font.bold)
            })
            compare(listView.mapToItem(widget, 0, 0).x, 24)
            compare(listView.mapToItem(widget, 0, 0).y, 76)
            compare(listView.width, 1200 - 40)
            compare(listView.height, 700 - 76)
            compare(listView.currentIndex, -1)
            verify(!listView.interactive)
            const back = Probe.images(widget, "arrow-back-white.svg")[0].parent.parent
            verify(Qt.colorEqual(back.color, Theme.colorBackgroundMain))
            mouseClick(back)
            compare(_backSpy.count, 1)
        }

        function test_oneRowOpenAtATime() {
            const widget = createWidget(3)
            const listView = list(widget)
            tryVerify(() => listView.itemAtIndex(2) !== null)
            const rows = [0, 1, 2].map(i => listView.itemAtIndex(i))
            compare(rows.map(row => row.isCurrentItem), [false, false, false])
            mouseClick(chevron(rows[1]))
            compare(listView.currentIndex, 1)
            compare(rows.map(row => row.isCurrentItem), [false, true, false])
            mouseClick(chevron(rows[2]))
            compare(rows.map(row => row.isCurrentItem), [false, false, true])
            tryCompare(rows[1], "height", 64, 1000)
            mouseClick(chevron(rows[2]))
            compare(listView.currentIndex, -1)
            compare(rows.map(row => row.isCurrentItem), [false, false, false])
        }

        function test_repeat() {
            const widget = createWidget(2)
            const listView = list(widget)
            tryVerify(() => listView.itemAtIndex(1) !== null)
            compare(Probe.button(listView.itemAtIndex(0), "Повторить"), null, "completed")
            const repeat = Probe.button(listView.itemAtIndex(1), "Повторить")
            mouseClick(repeat)
            mouseClick(repeat)
            compare(_repeatSpy.count, 2)
            compare(_repeatSpy.signalArguments[0][0], "t1")
            compare(listView.currentIndex, -1, "repeating opens nothing")
        }

        function test_longListFlicksWithItsHeader() {
            const widget = createWidget(30)
            const listView = list(widget)
            verify(listView.interactive)
            const title = Probe.labels(widget, "Статус")[0]
            const before = title.mapToItem(widget, 0, 0).y
            listView.contentY += 200
            compare(title.mapToItem(widget, 0, 0).y, before - 200)
            verify(listView.itemAtIndex(29) === null, "rows off screen are not created")
        }
    }
}
