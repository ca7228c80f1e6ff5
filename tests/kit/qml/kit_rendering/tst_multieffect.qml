import QtQuick
import QtQuick.Effects
import QtTest
import kx3UiKit
import "pixels.js" as Pixels

// MultiEffect draws its source with colourisation, blur, mask and shadow applied.
Rectangle {
    id: _root
    width: 400
    height: 300
    color: "#ffffff"

    Rectangle {
        id: _white
        width: 40
        height: 40
        color: "#ffffff"
        visible: false
    }

    Rectangle {
        id: _red
        width: 40
        height: 40
        color: "#ff0000"
        visible: false
    }

    Rectangle {
        id: _circle
        width: 40
        height: 40
        radius: 20
        color: "#000000"
        visible: false
    }

    Item {
        id: _stage
        x: 100
        y: 100
        width: 100
        height: 100
    }

    Component {
        id: _effectComponent
        MultiEffect {
            x: 30
            y: 30
            width: 40
            height: 40
        }
    }

    Component {
        id: _shadowEffect
        MultiEffect {
            shadowEnabled: true
            shadowBlur: 0.4
            shadowColor: "#90000000"
            shadowHorizontalOffset: 0
            shadowVerticalOffset: 0
        }
    }

    Component {
        id: _layeredComponent
        Rectangle {
            id: _layered
            x: 30
            y: 30
            width: 40
            height: 40
            color: "#0000ff"
            LazyLayerEffect {
                target: _layered
                effect: _shadowEffect
            }
        }
    }

    TestCase {
        name: "MultiEffect"
        when: windowShown

        function cleanup() {
            Theme.isEnabledEffects = false
        }

        function pixelAt(x, y) {
            return grabImage(_stage).pixel(x, y)
        }

        function expectPixel(x, y, colour, tolerance, message) {
            const actual = pixelAt(x, y)
            verify(Pixels.near(actual, colour, tolerance),
                   message + ": " + Pixels.describe(actual) + " instead of " + colour)
        }

        function test_colorization_data() {
            return [
                { tag: "none", source: _white, amount: 0.0, expected: "#ffffff" },
                { tag: "full", source: _white, amount: 1.0, expected: "#00ff00" },
                { tag: "half", source: _white, amount: 0.5, expected: "#80ff80" },
                { tag: "red source, full", source: _red, amount: 1.0, expected: "#00ff00" }
            ]
        }

        function test_colorization(data) {
            _root.color = "#000000"
            createTemporaryObject(_effectComponent, _stage, {
                source: data.source, colorization: data.amount, colorizationColor: "#00ff00" })
            expectPixel(50, 50, data.expected, 8, "centre")
            expectPixel(10, 10, "#000000", 0, "outside")
            _root.color = "#ffffff"
        }

        function test_shadow() {
            createTemporaryObject(_effectComponent, _stage, {
                source: _red, shadowEnabled: true, shadowBlur: 0.4, shadowColor: "#90000000" })
            expectPixel(50, 50, "#ff0000", 4, "the source stays on top")
            const halo = pixelAt(27, 50)
            verify(halo.r < 0.9 && Math.abs(halo.r - halo.b) < 0.05, "a grey halo left of the source: " + Pixels.describe(halo))
            expectPixel(2, 50, "#ffffff", 2, "far from the source")
        }

        function test_shadowOffset() {
            createTemporaryObject(_effectComponent, _stage, {
                source: _red, shadowEnabled: true, shadowBlur: 0.1, shadowColor: "#000000",
                shadowHorizontalOffset: 10, shadowVerticalOffset: 10 })
            verify(pixelAt(75, 75).r < 0.5, "shadow below right")
            expectPixel(25, 25, "#ffffff", 2, "nothing above left")
        }

        function test_mask_data() {
            return [
                { tag: "mask", inverted: false, corner: "#ffffff", centre: "#ff0000" },
                { tag: "inverted", inverted: true, corner: "#ff0000", centre: "#ffffff" }
            ]
        }

        function test_mask(data) {
            createTemporaryObject(_effectComponent, _stage, {
                source: _red, maskEnabled: true, maskSource: _circle, maskInverted: data.inverted })
            expectPixel(31, 31, data.corner, 4, "corner")
            expectPixel(50, 50, data.centre, 4, "centre")
        }

        function test_maskWithShadow() {
            createTemporaryObject(_effectComponent, _stage, {
                source: _red, maskEnabled: true, maskSource: _circle,
                shadowEnabled: true, shadowBlur: 0.2, shadowColor: "#000000" })
            expectPixel(50, 50, "#ff0000", 4, "centre")
            expectPixel(31, 31, "#ffffff", 8, "the square's corner is cut off")
            const rim = pixelAt(33, 33)
            verify(rim.r < 0.95 && Math.abs(rim.r - rim.g) < 0.05,
                   "the round shadow just outside the circle: " + Pixels.describe(rim))
        }

        function test_blur() {
            createTemporaryObject(_effectComponent, _stage, {
                source: _red, blurEnabled: true, blur: 1.0, blurMax: 16 })
            const edge = pixelAt(30, 50)
            verify(edge.g > 0.2 && edge.g < 0.95, "the edge is blurred: " + Pixels.describe(edge))
            expectPixel(50, 50, "#ff0000", 16, "centre")
        }

        function test_layerShadow_data() {
            return [
                { tag: "effects off", effects: false },
                { tag: "effects on", effects: true }
            ]
        }

        function test_layerShadow(data) {
            Theme.isEnabledEffects = data.effects
            const item = createTemporaryObject(_layeredComponent, _stage)
            compare(item.layer.enabled, data.effects)
            expectPixel(50, 50, "#0000ff", 4, "the item")
            const halo = pixelAt(27, 50)
            if (data.effects)
                verify(halo.r < 0.95, "shadow around the item: " + Pixels.describe(halo))
            else
                verify(Pixels.near(halo, "#ffffff", 1), "no shadow: " + Pixels.describe(halo))
        }
    }
}
