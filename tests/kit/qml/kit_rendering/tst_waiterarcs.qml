import QtQuick
import QtTest
import kx3UiKit
import "pixels.js" as Pixels

// The three arcs of a stopped waiter at angle 0: each runs clockwise from 3 o'clock for
// three quarters of a turn, leaving the upper right quadrant open.
Rectangle {
    id: _root
    width: 300
    height: 200
    color: "#000000"

    Component {
        id: _waiterComponent
        KXWaiter {
            enabled: false
            firstArcColor: "#ff0000"
            secondArcColor: "#00ff00"
            thirdArcColor: "#0000ff"
        }
    }

    TestCase {
        name: "KXWaiterArcs"
        when: windowShown

        function test_arcs_data() {
            // Radii for size s: (s - 0.04 s) / 2, less 0.09 s and 0.19 s for the inner arcs.
            return [
                { tag: "120 outer", size: 120, radius: 57.6, colour: "#ff0000" },
                { tag: "120 middle", size: 120, radius: 46.8, colour: "#00ff00" },
                { tag: "120 inner", size: 120, radius: 34.8, colour: "#0000ff" },
                { tag: "60 outer", size: 60, radius: 28.8, colour: "#ff0000" },
                { tag: "60 middle", size: 60, radius: 23.4, colour: "#00ff00" },
                { tag: "60 inner", size: 60, radius: 17.4, colour: "#0000ff" }
            ]
        }

        function test_arcs(data) {
            const waiter = createTemporaryObject(_waiterComponent, _root, {
                width: data.size, height: data.size })
            compare(waiter.angle, 0)
            waiter.requestPaint()
            const c = data.size / 2
            // Whether the colour lies within a pixel of the point on the circle at the angle.
            const drawnAt = (degrees, colour, tolerance) => {
                const image = grabImage(waiter)
                const a = degrees * Math.PI / 180
                const x = Math.round(c + data.radius * Math.cos(a))
                const y = Math.round(c + data.radius * Math.sin(a))
                for (let dx = -1; dx <= 1; ++dx) {
                    for (let dy = -1; dy <= 1; ++dy) {
                        if (Pixels.near(image.pixel(x + dx, y + dy), colour, tolerance))
                            return true
                    }
                }
                return false
            }
            for (const degrees of [10, 45, 90, 135, 180, 225, 260])
                tryVerify(() => drawnAt(degrees, data.colour, 40), 3000, "drawn at " + degrees + "°")
            for (const degrees of [290, 315, 340])
                verify(!drawnAt(degrees, data.colour, 100), "open at " + degrees + "°")
        }
    }
}
