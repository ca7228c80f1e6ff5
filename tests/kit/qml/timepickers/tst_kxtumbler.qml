import QtQuick
import QtTest
import kx3UiKit
import "wheelprobe.js" as Probe

Item {
    id: _root
    width: 500
    height: 700

    // Low enough in the window that a drag up stays inside it.
    Component {
        id: _panelComponent
        KXTumbler {
            x: 20
            y: 300
        }
    }

    SignalSpy {
        id: _hoursSpy
        signalName: "hoursChanged"
    }

    SignalSpy {
        id: _minutesSpy
        signalName: "minutesChanged"
    }

    SignalSpy {
        id: _hoursIndexSpy
        signalName: "hoursIndexChanged"
    }

    TestCase {
        name: "KXTumbler"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function createPanel(props) {
            const panel = createTemporaryObject(_panelComponent, _root, props)
            verify(panel)
            _hoursSpy.target = panel
            _minutesSpy.target = panel
            _hoursIndexSpy.target = panel
            _hoursSpy.clear()
            _minutesSpy.clear()
            _hoursIndexSpy.clear()
            for (const name of ["hours", "minutes", "seconds"])
                tryVerify(() => Probe.settled(Probe.wheel(panel, name)))
            return panel
        }

        function test_layout() {
            const panel = createPanel({})
            compare(panel.width, 289)
            compare(panel.height, 294)
            compare(panel.radius, 12)
            compare(panel.border.width, 1)
            const hours = Probe.wheel(panel, "hours")
            compare(hours.width, 36)
            compare(hours.height, 200)
            compare(hours.visibleItemCount, 5)
            compare(hours.count, 24)
            compare(Probe.wheel(panel, "minutes").count, 60)
            compare(Probe.wheel(panel, "seconds").count, 60)
            compare(hours.parent.width, 190)
            compare(hours.parent.parent.x, (289 - 190) / 2)
            compare(hours.parent.parent.y, 18)
            compare(Probe.wheel(panel, "minutes").x, 77)
            compare(Probe.wheel(panel, "seconds").x, 154)
        }

        function test_freshPanelOnZero() {
            const panel = createPanel({})
            compare([panel.hoursIndex, panel.minutesIndex, panel.secondsIndex], [0, 0, 0])
            const hours = Probe.wheel(panel, "hours")
            for (const cell of Probe.cells(hours)) {
                const expected = cell.index === 0 ? Theme.colorTextPrimary : Theme.colorTextDisable
                verify(Qt.colorEqual(cell.color, expected), "cell " + cell.text)
            }
            compare(Probe.cell(hours, 0).text, "00")
            compare(Probe.cell(hours, 23).text, "23")
        }

        function test_cellClick_data() {
            return [
                { tag: "below the centre", from: 5, click: 7 },
                { tag: "above the centre", from: 5, click: 3 },
                { tag: "across the wrap", from: 0, click: 22 }
            ]
        }

        function test_cellClick(data) {
            const panel = createPanel({ hoursIndex: data.from })
            const hours = Probe.wheel(panel, "hours")
            tryVerify(() => Probe.settled(hours))
            _hoursIndexSpy.clear()
            mouseClick(Probe.cell(hours, data.click))
            compare(panel.hoursIndex, data.click)
            compare(_hoursSpy.count, 1)
            compare(_hoursSpy.signalArguments[0][0], data.click)
            verify(hours.activeFocus, "the pressed wheel takes the keyboard")
            tryVerify(() => Probe.settled(hours), 3000)
            verify(Qt.colorEqual(Probe.cell(hours, data.click).color, Theme.colorTextPrimary))
            verify(Qt.colorEqual(Probe.cell(hours, data.from).color, Theme.colorTextDisable))
            keyClick(Qt.Key_Down)
            compare(panel.hoursIndex, (data.click + 1) % 24)
            compare(_hoursSpy.count, 1, "keys emit no click signal")
        }

        function test_clickCurrentCell() {
            const panel = createPanel({ hoursIndex: 4 })
            const hours = Probe.wheel(panel, "hours")
            tryVerify(() => Probe.settled(hours))
            _hoursIndexSpy.clear()
            mouseClick(Probe.cell(hours, 4))
            compare(_hoursIndexSpy.count, 0)
            compare(_hoursSpy.count, 1)
            compare(_hoursSpy.signalArguments[0][0], 4)
        }

        function test_dragTurnsWithoutClickSignal() {
            const panel = createPanel({})
            Probe.dragUpTo(this, Probe.wheel(panel, "minutes"), 5)
            compare(panel.minutesIndex, 5)
            compare(_minutesSpy.count, 0)
        }

        function test_wrapAround_data() {
            return [
                { tag: "hours past 23", wheel: "hours", from: 23, property: "hoursIndex" },
                { tag: "seconds past 59", wheel: "seconds", from: 59, property: "secondsIndex" }
            ]
        }

        function test_wrapAround(data) {
            const props = {}
            props[data.property] = data.from
            const panel = createPanel(props)
            const wheel = Probe.wheel(panel, data.wheel)
            tryVerify(() => Probe.settled(wheel))
            Probe.dragUpTo(this, wheel, 0)
            compare(panel[data.property], 0)
            compare(wheel.currentItem.text, "00")
        }

        function test_writeIndexEmitsNoClickSignal() {
            const panel = createPanel({})
            panel.hoursIndex = 23
            compare(_hoursIndexSpy.count, 1)
            compare(_hoursSpy.count, 0)
            tryVerify(() => Probe.settled(Probe.wheel(panel, "hours")), 3000)
            compare(Probe.wheel(panel, "hours").currentItem.text, "23")
        }
    }
}
