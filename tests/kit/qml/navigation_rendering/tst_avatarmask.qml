import QtQuick
import QtTest
import kx3UiKit
import "../kit_rendering/pixels.js" as Pixels

Rectangle {
    id: _root
    width: 500
    height: 200
    color: "#ffffff"

    Item {
        id: _host
        y: 20
        width: 400
        height: 60
    }

    Component {
        id: _barComponent
        KXNavigationBar {
            firstname: "A"
            lastname: "B"
            model: [{ title: "a" }, { title: "b" }, { title: "c" }]
        }
    }

    TestCase {
        name: "AvatarMask"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            Theme.isEnabledEffects = false
        }

        function slotOf(bar) {
            return findChild(bar, "profile").children[0]
        }

        function pixelAt(item, x, y) {
            const point = item.mapToItem(_root, x, y)
            return grabImage(_root).pixel(Math.round(point.x), Math.round(point.y))
        }

        function expectPixel(item, x, y, colour, what) {
            tryVerify(() => Pixels.near(pixelAt(item, x, y), colour, 8), 3000,
                      what + ": " + Pixels.describe(pixelAt(item, x, y)) + " instead of " + colour)
        }

        function test_picture_data() {
            return [
                { tag: "effects on: a disc", effects: true, corner: "#1D1D1D" },
                { tag: "effects off: square", effects: false, corner: "#ff0000" }
            ]
        }

        function test_picture(data) {
            Theme.isEnabledEffects = data.effects
            const bar = createTemporaryObject(_barComponent, _host, { avatar: Qt.resolvedUrl("square.svg") })
            const slot = slotOf(bar)
            const picture = slot.children[0]
            tryCompare(picture, "status", Image.Ready)
            compare(picture.layer.enabled, data.effects)
            expectPixel(slot, 12, 12, "#ff0000", "centre")
            expectPixel(slot, 1, 1, data.corner, "top-left corner")
            expectPixel(slot, 22, 22, data.corner, "bottom-right corner")
            expectPixel(slot, 12, 1, "#ff0000", "top edge middle")
        }

        function test_switchingEffectsAtRunTime() {
            const bar = createTemporaryObject(_barComponent, _host, { avatar: Qt.resolvedUrl("square.svg") })
            const slot = slotOf(bar)
            expectPixel(slot, 1, 1, "#ff0000", "square while effects are off")
            Theme.isEnabledEffects = true
            expectPixel(slot, 1, 1, "#1D1D1D", "masked once effects are on")
        }

        // The initials disc is round at 24 by 24, though its radius is 20.
        function test_initialsDisc() {
            const bar = createTemporaryObject(_barComponent, _host)
            const slot = slotOf(bar)
            expectPixel(slot, 1, 1, "#1D1D1D", "outside the disc")
            expectPixel(slot, 12, 2, "#F36E0E", "inside the disc")
        }
    }
}
