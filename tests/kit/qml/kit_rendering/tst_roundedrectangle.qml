import QtQuick
import QtTest
import kx3UiKit
import "pixels.js" as Pixels

Rectangle {
    id: _root
    width: 300
    height: 200
    color: "#ffffff"

    Component {
        id: _shapeComponent
        RoundedRectangle {
            x: 20
            y: 20
            width: 100
            height: 60
            color: "#ff0000"
        }
    }

    TestCase {
        name: "RoundedRectangle"
        when: windowShown

        // Pixel of the shape at (x, y) of its own coordinates, once it has painted.
        function pixelOf(shape, x, y) {
            return grabImage(_root).pixel(shape.x + x, shape.y + y)
        }

        function expectPixels(shape, points) {
            for (const p of points) {
                tryVerify(() => Pixels.near(pixelOf(shape, p[0], p[1]), p[2], 4), 3000,
                          "(" + p[0] + ", " + p[1] + ") is " + Pixels.describe(pixelOf(shape, p[0], p[1]))
                          + " instead of " + p[2])
            }
        }

        function test_plainRectangle() {
            const shape = createTemporaryObject(_shapeComponent, _root)
            expectPixels(shape, [[0, 0, "#ff0000"], [99, 0, "#ff0000"], [0, 59, "#ff0000"],
                                 [99, 59, "#ff0000"], [50, 30, "#ff0000"], [101, 30, "#ffffff"]])
        }

        function test_toolTipShape() {
            const shape = createTemporaryObject(_shapeComponent, _root, {
                topLeftRadius: 0, topRightRadius: 12, bottomLeftRadius: 12, bottomRightRadius: 12 })
            expectPixels(shape, [[0, 0, "#ff0000"], [99, 0, "#ffffff"], [0, 59, "#ffffff"],
                                 [99, 59, "#ffffff"], [50, 30, "#ff0000"], [12, 0, "#ff0000"],
                                 [50, 1, "#ff0000"], [1, 50, "#ff0000"]])
        }

        function test_border() {
            const shape = createTemporaryObject(_shapeComponent, _root, {
                borderWidth: 4, borderColor: "#0000ff" })
            expectPixels(shape, [[1, 30, "#0000ff"], [50, 1, "#0000ff"], [6, 30, "#ff0000"], [50, 30, "#ff0000"]])
        }

        // Users recolour and reshape it without asking for a repaint.
        function test_repaintsOnChange() {
            const shape = createTemporaryObject(_shapeComponent, _root)
            expectPixels(shape, [[50, 30, "#ff0000"], [0, 0, "#ff0000"]])
            shape.color = "#00ff00"
            expectPixels(shape, [[50, 30, "#00ff00"]])
            shape.topLeftRadius = 20
            expectPixels(shape, [[0, 0, "#ffffff"], [50, 30, "#00ff00"]])
            shape.borderWidth = 4
            shape.borderColor = "#0000ff"
            expectPixels(shape, [[50, 1, "#0000ff"]])
            shape.width = 150
            expectPixels(shape, [[140, 30, "#00ff00"]])
        }
    }
}
