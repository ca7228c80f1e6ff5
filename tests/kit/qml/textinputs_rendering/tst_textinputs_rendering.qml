import QtQuick
import QtTest
import Qt.labs.qmlmodels
import kx3UiKit

// Effects of the text inputs and the table viewer as they reach the screen.
Rectangle {
    id: _root
    width: 900
    height: 700
    color: "#7f007f"

    KXTextInput {
        id: _input
        x: 40
        y: 40
        text: "abc"
        afterIcon: "qrc:/kx3uikit/icons/exit-white.svg"
        beforeIcon: "qrc:/kx3uikit/icons/exit-white.svg"
        backgroundColor: "#7f007f"
    }

    TableModel {
        id: _model
        TableModelColumn { display: "value" }
        rows: [{ value: "{\"shadow\": true}" }]
    }

    DBTableDataView {
        id: _view
        x: 40
        y: 200
        width: 600
        height: 300
        color: "#7f007f"
        tableColumns: ["value"]
        tableData: _model
    }

    TestCase {
        name: "TextInputsRendering"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            Theme.theme = "dark"
            Theme.isEnabledEffects = false
        }

        function near(c, expected, tolerance) {
            const e = Qt.color(expected)
            return Math.abs(c.r - e.r) * 255 <= tolerance && Math.abs(c.g - e.g) * 255 <= tolerance
                    && Math.abs(c.b - e.b) * 255 <= tolerance
        }

        function countNear(image, expected, tolerance) {
            let n = 0
            for (let y = 0; y < image.height; ++y) {
                for (let x = 0; x < image.width; ++x) {
                    if (near(image.pixel(x, y), expected, tolerance))
                        ++n
                }
            }
            return n
        }

        // The slot's square cut from a grab of the whole window.
        function slotImage(name) {
            const slot = findChild(_input, name)
            verify(slot && slot.item)
            waitForRendering(_input)
            const full = grabImage(_root)
            const origin = slot.mapToItem(_root, 0, 0)
            return {
                width: slot.width,
                height: slot.height,
                pixel: (x, y) => full.pixel(origin.x + x, origin.y + y)
            }
        }

        function test_iconTint_data() {
            return [
                { tag: "dark, effects on", theme: "dark", effects: true, tinted: false },
                { tag: "light, effects off", theme: "light", effects: false, tinted: false },
                { tag: "light, effects on", theme: "light", effects: true, tinted: true }
            ]
        }

        function test_iconTint(data) {
            Theme.theme = data.theme
            Theme.isEnabledEffects = data.effects
            for (const name of ["kxtextinput.after_slot", "kxtextinput.before_slot"]) {
                const image = slotImage(name)
                // The icon is white; its tint is the secondary icon grey.
                const grey = countNear(image, Theme.colorIconSecondary, 30)
                const white = countNear(image, "#FFFFFF", 40)
                if (data.tinted) {
                    // The right-hand tint is stretched over the whole slot; a fringe of the
                    // 18-pixel picture under it may show.
                    verify(grey > 5, name + ": " + grey + " tinted pixels")
                    verify(grey > 4 * white, name + ": " + white + " white pixels left, " + grey + " tinted")
                } else {
                    verify(white > 5, name + ": " + white + " pixels in the icon's own colour")
                    verify(grey === 0, name + ": " + grey + " tinted pixels")
                }
            }
        }

        function popupEdgeDarkness(effects) {
            Theme.isEnabledEffects = effects
            const table = findChild(_view, "dbtabledataview.table")
            const cell = table.itemAtCell(Qt.point(0, 0))
            verify(cell)
            mouseDoubleClickSequence(cell, 20, 20)
            const popup = cell.openPopup
            verify(popup)
            tryCompare(popup, "opened", true)
            waitForRendering(_view)
            const corner = popup.background.mapToItem(_root, popup.background.width, popup.background.height / 2)
            const image = grabImage(_root)
            // Just right of the popup's right edge, over the view's background.
            const c = image.pixel(Math.round(corner.x) + 3, Math.round(corner.y))
            popup.close()
            tryVerify(() => cell.openPopup === null)
            return c
        }

        function test_popupShadow() {
            const flat = popupEdgeDarkness(false)
            verify(near(flat, _root.color, 4), "no shadow while effects are off: " + flat)
            const shaded = popupEdgeDarkness(true)
            verify(shaded.r + shaded.g + shaded.b < flat.r + flat.g + flat.b - 0.03,
                   "a darker edge while effects are on: " + shaded + " against " + flat)
        }
    }
}
