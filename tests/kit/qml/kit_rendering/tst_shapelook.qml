import QtQuick
import QtTest
import kx3UiKit
import "pixels.js" as Pixels

// The kit's rounded shape and busy indicator against the same figures painted on a Canvas
// with the kit's geometry: a corner, a border or an arc out of place shows as a run of pixels
// that differ.
Rectangle {
    id: _root
    width: 400
    height: 300
    color: "#ffffff"

    Component {
        id: _shapeComponent
        RoundedRectangle {}
    }

    Component {
        id: _waiterComponent
        KXWaiter {
            enabled: false
        }
    }

    // Corners, fill and a border centred on the outline, as the shape's users expect them.
    Component {
        id: _paintedShapeComponent
        Canvas {
            property color borderColor
            property int borderWidth: 0
            property int bottomLeftRadius: 0
            property int bottomRightRadius: 0
            property color color
            property int topLeftRadius: 0
            property int topRightRadius: 0

            onPaint: {
                const ctx = getContext("2d")
                ctx.clearRect(0, 0, width, height)
                ctx.fillStyle = color
                ctx.beginPath()
                ctx.moveTo(topLeftRadius, 0)
                ctx.arcTo(0, 0, 0, topLeftRadius, topLeftRadius)
                ctx.lineTo(0, height - bottomLeftRadius)
                ctx.arcTo(0, height, bottomLeftRadius, height, bottomLeftRadius)
                ctx.lineTo(width - bottomRightRadius, height)
                ctx.arcTo(width, height, width, height - bottomRightRadius, bottomRightRadius)
                ctx.lineTo(width, topRightRadius)
                ctx.arcTo(width, 0, width - topRightRadius, 0, topRightRadius)
                ctx.closePath()
                ctx.fill()
                if (borderWidth > 0) {
                    ctx.lineWidth = borderWidth
                    ctx.strokeStyle = borderColor
                    ctx.stroke()
                }
            }
        }
    }

    // Three square-capped arcs, each 4.71 radians long, from the angle times one, two and three.
    Component {
        id: _paintedWaiterComponent
        Canvas {
            property real angle
            property color firstArcColor
            property color secondArcColor
            property color thirdArcColor

            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const lw = height * 0.04
                const a = angle * Math.PI / 180
                const radius = (height - lw) / 2
                ctx.lineCap = "square"
                ctx.lineWidth = lw
                const arcs = [[firstArcColor, radius, a],
                              [secondArcColor, radius - height * 0.09, 2 * a],
                              [thirdArcColor, radius - height * 0.19, 3 * a]]
                for (const [colour, r, start] of arcs) {
                    ctx.beginPath()
                    ctx.strokeStyle = colour
                    ctx.arc(width / 2, height / 2, r, start, start + 3 * 3.14 / 2, false)
                    ctx.stroke()
                }
            }
        }
    }

    TestCase {
        name: "ShapeLook"
        when: windowShown

        // Pixels of the two grabs whose channels differ by more than `tolerance`.
        function differingPixels(image, expected, tolerance) {
            let count = 0
            for (let y = 0; y < image.height; ++y) {
                for (let x = 0; x < image.width; ++x) {
                    const a = Pixels.channels(image.pixel(x, y))
                    const e = Pixels.channels(expected.pixel(x, y))
                    if (Math.max(Math.abs(a[0] - e[0]), Math.abs(a[1] - e[1]),
                                 Math.abs(a[2] - e[2])) > tolerance)
                        ++count
                }
            }
            return count
        }

        function grabOf(component, properties) {
            const item = createTemporaryObject(component, _root,
                                               Object.assign({ x: 20, y: 20 }, properties))
            waitForRendering(item)
            wait(50)
            const image = grabImage(item)
            item.destroy()
            return image
        }

        // Pixels out of place differ by more than `wrongAbove`; smoothing may shade some edge
        // pixels differently, up to `shadedShare` of the edge's length.
        function compareLooks(component, paintedComponent, properties, edgeLength, wrongAbove,
                              shadedShare) {
            const image = grabOf(component, properties)
            const expected = grabOf(paintedComponent, properties)
            compare(image.width, expected.width)
            compare(image.height, expected.height)
            const wrong = differingPixels(image, expected, wrongAbove)
            const shaded = differingPixels(image, expected, 40)
            verify(wrong === 0 && shaded <= shadedShare * edgeLength,
                   wrong + " pixels differ by more than " + wrongAbove + ", " + shaded
                   + " by more than 40")
        }

        function test_roundedRectangle_data() {
            return [
                { tag: "square corners", width: 100, height: 60, color: "#ff0000" },
                { tag: "colours unset", width: 100, height: 60, borderWidth: 3, topLeftRadius: 9 },
                { tag: "translucent", width: 100, height: 60, color: "#80ff0000",
                  borderColor: "#400000ff", borderWidth: 3, topLeftRadius: 9 },
                { tag: "tool tip bubble", width: 280, height: 64, color: "#303030",
                  borderColor: "#009cf3", borderWidth: 1, topRightRadius: 12,
                  bottomRightRadius: 12, bottomLeftRadius: 12 },
                { tag: "hotkey badge", width: 24, height: 24, color: "#808080", topLeftRadius: 4,
                  topRightRadius: 4, bottomRightRadius: 4, bottomLeftRadius: 4 },
                { tag: "notification bar", width: 4, height: 80, color: "#e03030",
                  topLeftRadius: 8, bottomLeftRadius: 8 },
                { tag: "list mask", width: 200, height: 120, color: "#000000",
                  bottomLeftRadius: 8, bottomRightRadius: 8 },
                { tag: "thick border", width: 120, height: 90, color: "#00ff00",
                  borderColor: "#0000ff", borderWidth: 6, topLeftRadius: 20, topRightRadius: 4,
                  bottomRightRadius: 12 }
            ]
        }

        function test_roundedRectangle(data) {
            const properties = Object.assign({}, data)
            delete properties.tag
            compareLooks(_shapeComponent, _paintedShapeComponent, properties,
                         2 * (data.width + data.height), 100, 0.1)
        }

        function test_waiter_data() {
            const colours = { firstArcColor: "#005a9e", secondArcColor: "#009cf3",
                              thirdArcColor: "#7fd0ff" }
            return [
                { tag: "120 at rest", size: 120, angle: 0 },
                { tag: "120 turned", size: 120, angle: 37 },
                { tag: "60 turned", size: 60, angle: 200 },
                { tag: "36 turned", size: 36, angle: 101 }
            ].map(row => Object.assign(row, colours))
        }

        function test_waiter(data) {
            const properties = { width: data.size, height: data.size, angle: data.angle,
                                 firstArcColor: data.firstArcColor,
                                 secondArcColor: data.secondArcColor,
                                 thirdArcColor: data.thirdArcColor }
            // Both sides of three arcs of radius 0.48, 0.39 and 0.29 times the size. A turned
            // picture is sampled between pixels: its edges and cap corners soften a little.
            compareLooks(_waiterComponent, _paintedWaiterComponent, properties, 11 * data.size,
                         200, 0.35)
        }
    }
}
