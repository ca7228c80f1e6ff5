import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 400
    height: 300

    Component {
        id: _targetComponent
        Rectangle {
            property alias counter: _counter
            x: 50
            y: 50
            width: 200
            height: 100
            color: "gray"
            KXClickCounter {
                id: _counter
            }
        }
    }

    SignalSpy {
        id: _triggeredSpy
        signalName: "triggered"
    }

    TestCase {
        name: "KXClickCounter"
        when: windowShown

        function createCounter(props) {
            const target = createTemporaryObject(_targetComponent, _root)
            verify(target)
            Object.assign(target.counter, props)
            _triggeredSpy.clear()
            _triggeredSpy.target = target.counter
            return target.counter
        }

        function clicks(counter, n, gap) {
            for (let i = 0; i < n; ++i) {
                mouseClick(counter, 10 + i, 10)
                if (gap > 0 && i < n - 1)
                    wait(gap)
            }
        }

        function test_fillsTheParent() {
            const counter = createCounter({})
            compare(counter.width, 200)
            compare(counter.height, 100)
            compare(counter.clickCountRequired, 5)
            compare(counter.maxClickInterval, 1000)
            compare(counter.clickCount, 0)
        }

        function test_series_data() {
            return [
                { tag: "five quick clicks", required: 5, count: 5, triggered: 1, left: 0 },
                { tag: "four quick clicks", required: 5, count: 4, triggered: 0, left: 4 },
                { tag: "ten quick clicks", required: 5, count: 10, triggered: 2, left: 0 },
                { tag: "six quick clicks start a new series", required: 5, count: 6, triggered: 1, left: 1 },
                { tag: "one required", required: 1, count: 3, triggered: 3, left: 0 },
                { tag: "zero required", required: 0, count: 2, triggered: 2, left: 0 },
                { tag: "negative required", required: -3, count: 2, triggered: 2, left: 0 }
            ]
        }

        function test_series(data) {
            const counter = createCounter({ clickCountRequired: data.required })
            clicks(counter, data.count, 0)
            compare(_triggeredSpy.count, data.triggered)
            compare(counter.clickCount, data.left)
        }

        function test_triggeredOnTheLastClick() {
            const counter = createCounter({})
            clicks(counter, 4, 0)
            compare(_triggeredSpy.count, 0)
            mousePress(counter, 20, 20)
            compare(_triggeredSpy.count, 0)
            mouseRelease(counter, 20, 20)
            compare(_triggeredSpy.count, 1)
        }

        function test_pauseEndsTheSeries() {
            const counter = createCounter({ maxClickInterval: 300 })
            clicks(counter, 4, 0)
            tryCompare(counter, "clickCount", 0, 1000)
            mouseClick(counter)
            compare(counter.clickCount, 1)
            compare(_triggeredSpy.count, 0)
        }

        function test_intervalCountsFromTheLastClick() {
            // Five clicks 150 ms apart take 600 ms, more than the interval: still one series.
            const counter = createCounter({ maxClickInterval: 400 })
            clicks(counter, 5, 150)
            compare(_triggeredSpy.count, 1)
        }

        function test_doubleClickCountsTwice() {
            const counter = createCounter({})
            mouseDoubleClickSequence(counter, 10, 10)
            compare(counter.clickCount, 2)
            mouseDoubleClickSequence(counter, 12, 10)
            mouseClick(counter, 14, 10)
            compare(_triggeredSpy.count, 1)
        }

        function test_longPressCountsOnce() {
            const counter = createCounter({})
            mousePress(counter, 10, 10)
            wait(1100)
            mouseRelease(counter, 10, 10)
            compare(counter.clickCount, 1)
        }

        function test_releaseOutsideDoesNotCount() {
            const counter = createCounter({})
            mousePress(counter, 10, 10)
            mouseMove(counter, 10, 300)
            mouseRelease(counter, 10, 300)
            compare(counter.clickCount, 0)
        }

        function test_touchTaps() {
            const counter = createCounter({ clickCountRequired: 3 })
            for (let i = 0; i < 3; ++i) {
                const touch = touchEvent(counter)
                touch.press(0, counter, 20 + 30 * i, 20).commit()
                touch.release(0, counter, 20 + 30 * i, 20).commit()
            }
            compare(_triggeredSpy.count, 1)
        }

        function test_takesThePresses() {
            const target = createTemporaryObject(_targetComponent, _root)
            const below = Qt.createQmlObject("import QtQuick; MouseArea { anchors.fill: parent; z: -1; property int presses: 0; onPressed: presses++ }", target)
            mouseClick(target.counter)
            compare(below.presses, 0)
        }
    }
}
