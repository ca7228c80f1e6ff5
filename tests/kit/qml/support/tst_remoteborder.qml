import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 600
    height: 400

    // The host's screen: a black page whose own press area lies under the frame.
    Component {
        id: _screenComponent
        Rectangle {
            property alias frame: _frame
            property int presses: 0
            x: 50
            y: 50
            width: 400
            height: 300
            color: "#000000"
            MouseArea {
                anchors.fill: parent
                onPressed: parent.presses++
            }
            RemoteBorder {
                id: _frame
            }
        }
    }

    SignalSpy {
        id: _closeSpy
        signalName: "closeClicked"
    }

    TestCase {
        name: "RemoteBorder"
        when: windowShown

        readonly property color red: "#EC4D74"

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function create(props) {
            const screen = createTemporaryObject(_screenComponent, _root)
            verify(screen)
            Object.assign(screen.frame, props)
            _closeSpy.clear()
            _closeSpy.target = screen.frame
            return screen
        }

        function isRed(color) {
            return Qt.colorEqual(color, red)
        }

        function tab(frame) {
            return frame.children[4]
        }

        function rendered(screen) {
            return grabImage(screen)
        }

        function test_edges() {
            const screen = create({})
            const image = rendered(screen)
            for (const point of [[100, 0], [0, 150], [100, 299], [399, 150], [399, 0], [0, 299]])
                verify(isRed(image.pixel(point[0], point[1])), "edge at " + point)
            for (const point of [[100, 1], [1, 150], [100, 298], [398, 150], [200, 150]])
                verify(Qt.colorEqual(image.pixel(point[0], point[1]), "#000000"), "inside at " + point)
        }

        function test_tabRoundsOnlyTheBottomCorners() {
            const screen = create({})
            const t = tab(screen.frame)
            compare(t.width, 80)
            compare(t.height, 20)
            compare(t.x, 160)
            compare(t.y, 0)
            const image = rendered(screen)
            // Square top corners, filled to the very corner pixel.
            verify(isRed(image.pixel(160, 1)), "top-left corner")
            verify(isRed(image.pixel(239, 1)), "top-right corner")
            verify(isRed(image.pixel(161, 2)), "next to the top-left corner")
            // Round bottom corners: the corner pixel stays black, a pixel inside the curve is red.
            verify(Qt.colorEqual(image.pixel(160, 19), "#000000"), "bottom-left corner cut")
            verify(Qt.colorEqual(image.pixel(239, 19), "#000000"), "bottom-right corner cut")
            verify(isRed(image.pixel(166, 17)), "inside the bottom-left curve")
            verify(isRed(image.pixel(233, 17)), "inside the bottom-right curve")
            verify(isRed(image.pixel(200, 19)), "bottom edge between the curves")
            verify(Qt.colorEqual(image.pixel(200, 21), "#000000"), "below the tab")
        }

        function test_row_data() {
            return [
                { tag: "no code", code: "" },
                { tag: "short code", code: "123" },
                { tag: "code wider than the tab", code: "1234 5678 9012 3456" }
            ]
        }

        function test_row(data) {
            const screen = create({ code: data.code })
            const t = tab(screen.frame)
            const row = t.children[1]
            const label = row.children[0]
            const button = row.children[1]
            compare(label.text, data.code)
            compare(label.textFormat, Text.PlainText)
            compare(label.height, 20)
            compare(button.width, 20)
            compare(button.y, 0)
            compare(button.type, "clear")
            compare(button.source, "qrc:/kx3uikit/icons/exit-white.svg")
            compare(t.width, 80)
            tryCompare(row, "width", label.width + 20)
            compare(row.x, (80 - row.width) / 2)
            if (data.code === "")
                compare(row.x, 30)
            if (data.code.length > 10)
                verify(row.x < 0)
            mouseClick(button)
            compare(_closeSpy.count, 1)
            compare(screen.presses, 0)
            verify(screen.frame.visible)
        }

        function test_pressesPassThrough() {
            const screen = create({ code: "42" })
            for (const point of [[100, 0], [0, 150], [399, 299], [165, 10], [200, 150]])
                mouseClick(screen.frame, point[0], point[1])
            compare(screen.presses, 5)
            compare(_closeSpy.count, 0)
        }

        function test_cursor() {
            const screen = create({ cursorX: 100, cursorY: 120 })
            const dot = screen.frame.children[5]
            verify(!dot.visible)
            compare(dot.width, 10)
            compare(dot.radius, 5)
            compare(dot.opacity, 0.5)
            let image = rendered(screen)
            verify(Qt.colorEqual(image.pixel(100, 120), "#000000"), "hidden dot")
            screen.frame.cursorVisible = true
            compare(dot.x, 95)
            compare(dot.y, 115)
            image = grabImage(screen)
            const drawn = Qt.color(image.pixel(100, 120))
            verify(drawn.r > 0.4 && drawn.r < 0.6 && drawn.g < 0.25, "half-transparent red: " + drawn)
            screen.frame.cursorX = 0
            screen.frame.cursorY = 0
            compare(dot.x, -5)
            compare(dot.y, -5)
            // Over the tab the dot is drawn above it.
            screen.frame.cursorX = 200
            screen.frame.cursorY = 10
            image = grabImage(screen)
            verify(!isRed(image.pixel(200, 10)), "dot over the tab")
        }

        function test_followsTheParent() {
            const screen = create({})
            screen.width = 500
            screen.height = 200
            compare(screen.frame.width, 500)
            compare(screen.frame.height, 200)
            compare(tab(screen.frame).x, 210)
            compare(screen.frame.children[2].y, 199)
            compare(screen.frame.children[3].x, 499)
        }
    }
}
