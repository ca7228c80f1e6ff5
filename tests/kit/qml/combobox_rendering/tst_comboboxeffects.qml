import QtQuick
import QtTest
import kx3UiKit

// The popups' masks and shadows, read from the rendered window.
Rectangle {
    id: _root
    width: 800
    height: 700
    color: "white"

    ListModel {
        id: _halls
        ListElement { name: "Основной зал" }
        ListElement { name: "Терраса" }
        ListElement { name: "VIP" }
    }

    Component {
        id: _comboComponent
        KXComboBox {
            x: 20
            y: 20
            model: ["Первый", "Второй", "Третий"]
        }
    }

    Component {
        id: _hallComponent
        HallComboBox {
            x: 20
            y: 20
            model: _halls
            textRole: "name"
        }
    }

    TestCase {
        name: "ComboBoxEffects"
        when: windowShown

        readonly property color rowColor: Theme.colorBackgroundBasic

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            Theme.isEnabledEffects = false
        }

        function near(actual, expected) {
            const a = [actual.r, actual.g, actual.b].map(v => Math.round(v * 255))
            const e = Qt.color(expected)
            const b = [e.r, e.g, e.b].map(v => Math.round(v * 255))
            return a.every((v, i) => Math.abs(v - b[i]) <= 6)
        }

        function describe(c) {
            return "rgb(" + [c.r, c.g, c.b].map(v => Math.round(v * 255)).join(", ") + ")"
        }

        // Pixel at (x, y) of the popup, in the popup's coordinates.
        function popupPixel(box, x, y) {
            const origin = box.popup.contentItem.mapToItem(_root, 0, 0)
            return grabImage(_root).pixel(origin.x + x, origin.y + y)
        }

        function expectPixel(box, x, y, rowColourExpected) {
            tryVerify(() => near(popupPixel(box, x, y), rowColor) === rowColourExpected, 3000,
                      "(" + x + ", " + y + ") is " + describe(popupPixel(box, x, y)))
        }

        function openBox(component, effects) {
            Theme.isEnabledEffects = effects
            const box = createTemporaryObject(component, _root)
            verify(box)
            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            waitForRendering(_root)
            return box
        }

        function test_comboListCorners_data() {
            return [
                { tag: "effects on", effects: true, cornersCut: true },
                { tag: "effects off", effects: false, cornersCut: false }
            ]
        }

        function test_comboListCorners(data) {
            const box = openBox(_comboComponent, data.effects)
            tryCompare(box.popup, "height", 144)
            waitForRendering(_root)
            const w = box.popup.width
            const h = box.popup.height
            expectPixel(box, 100, 24, true)
            for (const p of [[1, 1], [w - 2, 1], [1, h - 2], [w - 2, h - 2]])
                expectPixel(box, p[0], p[1], !data.cornersCut)
        }

        function test_comboShadow() {
            const box = openBox(_comboComponent, true)
            // Just outside the popup's lower edge the shadow darkens the white page.
            const c = popupPixel(box, 100, box.popup.height + 2)
            verify(c.r < 0.97, "shadow under the popup: " + describe(c))
            box.popup.close()
            tryCompare(box.popup, "visible", false)
            Theme.isEnabledEffects = false
            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            waitForRendering(_root)
            tryVerify(() => near(popupPixel(box, 100, box.popup.height + 2), "white"))
        }

        function test_hallCorners_data() {
            return [
                { tag: "effects on", effects: true, cornersCut: true },
                { tag: "effects off", effects: false, cornersCut: false }
            ]
        }

        function test_hallCorners(data) {
            const box = openBox(_hallComponent, data.effects)
            tryCompare(box.popup, "height", 48 + 144)
            waitForRendering(_root)
            const w = box.popup.width
            const h = box.popup.height
            // The "all" row and a list row.
            expectPixel(box, 100, 24, true)
            expectPixel(box, 100, 48 + 24, true)
            for (const p of [[1, 1], [w - 2, 1], [1, h - 2], [w - 2, h - 2]])
                expectPixel(box, p[0], p[1], !data.cornersCut)
            // Where the row meets the list the corners are square.
            expectPixel(box, 1, 47, true)
            expectPixel(box, 1, 49, true)
        }

        function test_hallMasksFollowResize() {
            const box = openBox(_hallComponent, true)
            tryCompare(box.popup, "height", 48 + 144)
            box.width = 420
            tryCompare(box.popup, "width", 420)
            waitForRendering(_root)
            const h = box.popup.height
            expectPixel(box, 380, 24, true)
            expectPixel(box, 380, 48 + 24, true)
            expectPixel(box, 418, 1, false)
            expectPixel(box, 418, h - 2, false)
            _halls.append({ name: "Бар" })
            tryCompare(box.popup, "height", 48 + 192)
            waitForRendering(_root)
            expectPixel(box, 380, 48 + 168, true)
            expectPixel(box, 418, 48 + 190, false)
            _halls.remove(3)
        }
    }
}
