import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 600
    height: 400

    Component {
        id: _hostComponent
        Rectangle {
            property alias indicator: _indicator
            x: 20
            y: 20
            width: 300
            height: 200
            color: "#000000"
            KXScrollIndicator {
                id: _indicator
            }
        }
    }

    TestCase {
        name: "KXScrollIndicator"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function compareColor(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + " instead of " + expected)
        }

        function createHost(props) {
            const host = createTemporaryObject(_hostComponent, _root)
            verify(host)
            Object.assign(host.indicator, props)
            return host
        }

        function test_defaults() {
            const bar = createHost({}).indicator
            verify(bar.active)
            verify(bar.visible)
            compare(bar.opacity, 1)
            compare(bar.orientation, Qt.Vertical)
            compare(bar.position, 0)
            compare(bar.size, 0)
            compare(bar.height, 0)
            compareColor(bar.color, "#C4C4C4", "colour")
            compare(bar.radius, 1)
        }

        function test_geometry_data() {
            return [
                { tag: "vertical", props: { position: 40, size: 100 }, x: 298, y: 40, width: 2, height: 100 },
                { tag: "horizontal", props: { orientation: Qt.Horizontal, position: 30, size: 120 },
                  x: 30, y: 198, width: 120, height: 2 },
                { tag: "another orientation value is horizontal", props: { orientation: 7, position: 10, size: 50 },
                  x: 10, y: 198, width: 50, height: 2 },
                { tag: "past the edge", props: { position: 150, size: 100 }, x: 298, y: 150, width: 2, height: 100 },
                { tag: "negative position", props: { position: -20, size: 60 }, x: 298, y: -20, width: 2, height: 60 }
            ]
        }

        function test_geometry(data) {
            const host = createHost(data.props)
            const bar = host.indicator
            compare(bar.x, data.x)
            compare(bar.y, data.y)
            compare(bar.width, data.width)
            compare(bar.height, data.height)
            const image = grabImage(host)
            const cx = data.x + data.width / 2
            const cy = data.height === 2 ? data.y + 1 : Math.max(0, data.y) + 5
            compareColor(image.pixel(Math.floor(cx), Math.floor(cy)), "#C4C4C4", "bar drawn")
            // The bar is not clamped: nothing is drawn beside it.
            if (data.width === 2)
                compareColor(image.pixel(data.x - 2, Math.floor(cy)), "#000000", "left of the bar")
        }

        function test_followsTheParent() {
            const host = createHost({ position: 10, size: 20 })
            host.width = 500
            compare(host.indicator.x, 498)
            host.indicator.orientation = Qt.Horizontal
            host.height = 100
            compare(host.indicator.y, 98)
        }

        function test_zeroSizeDrawsNothing() {
            const host = createHost({ position: 10, size: 0 })
            const image = grabImage(host)
            for (let y = 0; y < 200; y += 10)
                compareColor(image.pixel(299, y), "#000000", "row " + y)
        }

        function test_hideAtOnceShowFading_data() {
            return [
                { tag: "through active", how: "active" },
                { tag: "through visible", how: "visible" },
                { tag: "through the parent", how: "parent" }
            ]
        }

        function show(host, how, shown) {
            if (how === "active")
                host.indicator.active = shown
            else if (how === "visible")
                host.indicator.visible = shown
            else
                host.visible = shown
        }

        function fade(bar) {
            for (let i = 0; i < bar.data.length; ++i) {
                if (bar.data[i].duration === 250)
                    return bar.data[i]
            }
            return null
        }

        // Brightness of the bar as drawn over the black host.
        function drawn(host) {
            return Qt.color(grabImage(host).pixel(299, 50)).r
        }

        function test_hideAtOnceShowFading(data) {
            const host = createHost({ position: 0, size: 100 })
            const bar = host.indicator
            const full = Qt.color("#C4C4C4").r
            compare(bar.opacity, 1)
            verify(Math.abs(drawn(host) - full) < 0.01, "shown at full opacity at start")
            show(host, data.how, false)
            verify(!bar.visible)
            verify(!fade(bar).running)
            if (data.how !== "parent")
                compare(drawn(host), 0)
            show(host, data.how, true)
            verify(bar.visible)
            verify(fade(bar).running)
            compare(fade(bar).from, 0)
            compare(fade(bar).to, 1)
            // The first frames of the fade are drawn dimmed.
            tryVerify(() => drawn(host) < full * 0.8, 200, "drawn dimmed while fading")
            tryVerify(() => !fade(bar).running, 1000)
            verify(Math.abs(drawn(host) - full) < 0.01, "faded in: " + drawn(host))
            compare(bar.opacity, 1)
            compare(bar.active, true)
        }

        function test_showingAgainRestartsTheFade() {
            const host = createHost({ position: 0, size: 100 })
            const bar = host.indicator
            bar.active = false
            bar.active = true
            tryVerify(() => drawn(host) > 0.3, 1000)
            bar.active = false
            bar.active = true
            verify(fade(bar).running)
            tryVerify(() => drawn(host) < 0.3, 200, "restarted from the start")
            tryVerify(() => !fade(bar).running, 1000)
        }
    }
}
