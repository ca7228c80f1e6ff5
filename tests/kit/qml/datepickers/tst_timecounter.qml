import QtQuick
import QtTest
import kx3UiKit
import "calendarprobe.js" as Probe
import "../probes/itemsearch.js" as ItemSearch

Item {
    id: _root
    width: 600
    height: 400

    Component {
        id: _spinComponent
        KXSpinCounter {
            x: 20
            y: 20
        }
    }

    // A host that writes every stepped value back, as the calendar popup does.
    Component {
        id: _hostComponent
        KXTimeCounter {
            id: _counter
            property bool writeBack: true
            x: 20
            y: 150
            onHoursChanged: hour => {
                if (writeBack)
                    hoursValue = hour
            }
            onMinutesChanged: min => {
                if (writeBack)
                    minutesValue = min
            }
            onSecondsChanged: sec => {
                if (writeBack)
                    secondsValue = sec
            }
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

    TestCase {
        name: "TimeCounter"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            _hoursSpy.clear()
            _minutesSpy.clear()
        }

        function part(item, name) {
            return ItemSearch.find(item, child => child.objectName === name)
        }

        function shown(spin) {
            return part(spin, "spincounter.value").text
        }

        function step(spin, up) {
            mouseClick(part(spin, up ? "spincounter.up_button" : "spincounter.down_button"))
        }

        function createCounter(props) {
            const counter = createTemporaryObject(_hostComponent, _root, props)
            verify(counter)
            _hoursSpy.target = counter
            _minutesSpy.target = counter
            return counter
        }

        function test_spinSteps_data() {
            return [
                { tag: "hours wrap up", from: 0, to: 23, value: 23, up: true, expected: 0, text: "00" },
                { tag: "hours wrap down", from: 0, to: 23, value: 0, up: false, expected: 23, text: "23" },
                { tag: "up within bounds", from: 0, to: 59, value: 9, up: true, expected: 10, text: "10" },
                { tag: "down within bounds", from: 0, to: 59, value: 10, up: false, expected: 9, text: "09" },
                { tag: "wraps up to zero, not from", from: 5, to: 10, value: 10, up: true, expected: 0, text: "00" },
                { tag: "wraps down to to", from: 5, to: 10, value: 5, up: false, expected: 10, text: "10" },
                { tag: "no bounds up", value: 99, up: true, expected: 100, text: "100" },
                { tag: "no bounds down", value: 0, up: false, expected: -1, text: "-1" }
            ]
        }

        function test_spinSteps(data) {
            const props = { value: data.value }
            if (data.from !== undefined) {
                props.from = data.from
                props.to = data.to
            }
            const spin = createTemporaryObject(_spinComponent, _root, props)
            step(spin, data.up)
            compare(spin.value, data.expected)
            compare(shown(spin), data.text)
        }

        function test_spinGeometry() {
            const spin = createTemporaryObject(_spinComponent, _root, {})
            compare(spin.width, 36)
            compare(spin.height, 84)
            compare(part(spin, "spincounter.value").y, 32)
            compare(part(spin, "spincounter.down_button").y, 64)
            compare(part(spin, "spincounter.down_button").rotation, 180)
            compare(shown(spin), "00")
        }

        function test_userSteps_data() {
            return [
                { tag: "hours 23 up", counter: "timecounter.hours", hours: 23, minutes: 0, up: true, hoursSignal: [0], minutesSignal: [], shows: "00" },
                { tag: "hours 0 down", counter: "timecounter.hours", hours: 0, minutes: 0, up: false, hoursSignal: [23], minutesSignal: [], shows: "23" },
                { tag: "minutes 59 up, hours kept", counter: "timecounter.minutes", hours: 5, minutes: 59, up: true, hoursSignal: [], minutesSignal: [0], shows: "00" }
            ]
        }

        function test_userSteps(data) {
            const counter = createCounter({ hoursValue: data.hours, minutesValue: data.minutes })
            compare(_hoursSpy.count, 0, "host writes emit nothing")
            const spin = part(counter, data.counter)
            step(spin, data.up)
            compare(shown(spin), data.shows)
            compare(_hoursSpy.signalArguments.map(args => args[0]), data.hoursSignal)
            compare(_minutesSpy.signalArguments.map(args => args[0]), data.minutesSignal)
            if (data.counter === "timecounter.minutes")
                compare(shown(part(counter, "timecounter.hours")), "05")
        }

        function test_hostWritesShowWithoutSignal() {
            const counter = createCounter({})
            compare(shown(part(counter, "timecounter.hours")), "00")
            counter.hoursValue = 7
            compare(shown(part(counter, "timecounter.hours")), "07")
            compare(_hoursSpy.count, 0)
        }

        function test_writtenBackStepEmitsOnce() {
            const counter = createCounter({ hoursValue: 10 })
            step(part(counter, "timecounter.hours"), true)
            compare(counter.hoursValue, 11)
            compare(shown(part(counter, "timecounter.hours")), "11")
            compare(_hoursSpy.count, 1)
        }

        function test_stepNotWrittenBack() {
            const counter = createCounter({ hoursValue: 10, writeBack: false })
            const hours = part(counter, "timecounter.hours")
            step(hours, true)
            compare(shown(hours), "11")
            compare(_hoursSpy.count, 1)
            step(hours, false)
            compare(shown(hours), "10")
            compare(_hoursSpy.count, 1, "back on hoursValue: nothing emitted")
        }

        function test_steppedCounterFollowsHost() {
            const counter = createCounter({ hoursValue: 10, minutesValue: 30 })
            step(part(counter, "timecounter.hours"), true)
            step(part(counter, "timecounter.minutes"), false)
            compare(_hoursSpy.count, 1)
            compare(_minutesSpy.count, 1)
            // The host later writes another time.
            counter.hoursValue = 4
            counter.minutesValue = 15
            compare(shown(part(counter, "timecounter.hours")), "04")
            compare(shown(part(counter, "timecounter.minutes")), "15")
            compare(_hoursSpy.count, 1)
            compare(_minutesSpy.count, 1)
            step(part(counter, "timecounter.hours"), true)
            compare(_hoursSpy.signalArguments[1][0], 5)
        }

        function test_rowCentred_data() {
            return [
                { tag: "hours and minutes", seconds: false, width: 116 },
                { tag: "with seconds", seconds: true, width: 196 }
            ]
        }

        function test_rowCentred(data) {
            const counter = createCounter({ visibleSeconds: data.seconds, secondsValue: 42 })
            const row = part(counter, "timecounter.hours").parent
            compare(row.width, data.width)
            compare(row.x, (counter.width - data.width) / 2)
            compare(row.y, 4)
            compare(part(counter, "timecounter.seconds").visible, data.seconds)
            counter.width = 400
            compare(row.x, (400 - data.width) / 2)
            counter.visibleSeconds = !data.seconds
            tryCompare(row, "width", data.seconds ? 116 : 196)
            compare(row.x, (400 - row.width) / 2)
            compare(shown(part(counter, "timecounter.seconds")), "42")
        }
    }
}
