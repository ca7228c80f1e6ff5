import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 600
    height: 600

    Component {
        id: _padComponent
        Numpad {
            x: 20
            y: 20
        }
    }

    SignalSpy {
        id: _digitSpy
        signalName: "numpadClicked"
    }

    SignalSpy {
        id: _commaSpy
        signalName: "commaClicked"
    }

    SignalSpy {
        id: _deleteSpy
        signalName: "deleteClicked"
    }

    TestCase {
        id: _case
        name: "Numpad"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            Theme.theme = "dark"
            for (const spy of [_digitSpy, _commaSpy, _deleteSpy]) {
                spy.clear()
                spy.target = null
            }
        }

        function createPad(props) {
            const pad = createTemporaryObject(_padComponent, _root, props || {})
            verify(pad)
            for (const spy of [_digitSpy, _commaSpy, _deleteSpy])
                spy.target = pad
            // The grid lays its cells out on the next polish.
            waitForRendering(pad)
            return pad
        }

        function key(pad, name) {
            const item = findChild(pad, "numpad." + name)
            verify(item, name)
            return item
        }

        function signalCount() {
            return _digitSpy.count + _commaSpy.count + _deleteSpy.count
        }

        function compareColor(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + " instead of " + expected)
        }

        function cellOf(item) {
            return item.parent
        }

        function test_geometry_data() {
            return [
                { tag: "default", keySize: undefined, size: 64, width: 240, height: 328 },
                { tag: "larger", keySize: 80, size: 80, width: 288, height: 392 }
            ]
        }

        function test_geometry(data) {
            const pad = createPad(data.keySize === undefined ? {} : { keySize: data.keySize })
            compare(pad.implicitWidth, data.width)
            compare(pad.implicitHeight, data.height)
            compare(pad.columnSpacing, 24)
            compare(pad.rowSpacing, 24)
            verify(pad.clip)
            const order = ["digit1", "digit2", "digit3", "digit4", "digit5", "digit6", "digit7",
                           "digit8", "digit9", "comma", "digit0", "delete"]
            for (let i = 0; i < order.length; ++i) {
                const item = key(pad, order[i])
                const cell = cellOf(item)
                const column = i % 3
                const row = Math.floor(i / 3)
                compare(cell.x, column * (data.size + 24), order[i] + " x")
                compare(cell.y, row * (data.size + 24), order[i] + " y")
                compare(item.width, data.size, order[i] + " width")
                compare(item.height, data.size, order[i] + " height")
                if (order[i] !== "delete") {
                    compare(item.radius, data.size / 2, order[i] + " round")
                    compare(item.border.width, 1)
                    compare(item.children[0].font.pixelSize, 24, order[i] + " font")
                }
            }
            const icon = key(pad, "delete").children[0]
            compare([icon.width, icon.height], [24, 24])
            compare(icon.x, (data.size - 24) / 2)
        }

        function test_clickEmits_data() {
            let rows = []
            for (let digit = 0; digit <= 9; ++digit)
                rows.push({ tag: "digit " + digit, key: "digit" + digit, spy: "digit", digit: digit })
            rows.push({ tag: "comma", key: "comma", spy: "comma" })
            rows.push({ tag: "delete", key: "delete", spy: "delete" })
            return rows
        }

        function test_clickEmits(data) {
            const pad = createPad()
            mouseClick(key(pad, data.key))
            compare(signalCount(), 1)
            if (data.spy === "digit") {
                compare(_digitSpy.count, 1)
                const num = _digitSpy.signalArguments[0][0]
                compare(typeof num, "number")
                compare(num, data.digit)
            } else if (data.spy === "comma") {
                compare(_commaSpy.count, 1)
            } else {
                compare(_deleteSpy.count, 1)
            }
        }

        function test_pressAloneEmitsNothing() {
            const pad = createPad()
            const seven = key(pad, "digit7")
            mousePress(seven)
            compare(signalCount(), 0)
            mouseRelease(seven)
            compare(_digitSpy.count, 1)
            compare(_digitSpy.signalArguments[0][0], 7)
        }

        function test_slideOffKeepsFillAndEmitsNothing() {
            const pad = createPad()
            const five = key(pad, "digit5")
            mousePress(five, 32, 32)
            mouseMove(five, 32 + 80, 32)
            tryVerify(() => Qt.colorEqual(five.color, Theme.colorBrand), 1000, "filled while held off the key")
            compareColor(five.border.color, Theme.colorBrand, "pressed ring")
            mouseRelease(five, 32 + 80, 32)
            compare(signalCount(), 0)
            tryVerify(() => five.color.a === 0, 1000, "fades back to transparent")
        }

        function test_fillFadesIn() {
            const pad = createPad()
            const one = key(pad, "digit1")
            mousePress(one)
            // The ring and label change at once, the fill fades in over 100 ms.
            compareColor(one.border.color, Theme.colorBrand, "ring at once")
            compareColor(one.children[0].color, Theme.colorTextButton, "label at once")
            verify(!Qt.colorEqual(one.color, Theme.colorBrand), "fill not yet brand")
            tryVerify(() => Qt.colorEqual(one.color, Theme.colorBrand), 1000)
            mouseRelease(one)
        }

        function test_pressedLabels_data() {
            return [
                { tag: "dark", theme: "dark", digit: "#FFFFFF", comma: "#FFFFFF", idle: "#FFFFFF", ring: "#9DA4AE" },
                { tag: "light", theme: "light", digit: "#FFFFFF", comma: "#404040", idle: "#404040", ring: "#404040" }
            ]
        }

        function test_pressedLabels(data) {
            Theme.theme = data.theme
            const pad = createPad()
            const three = key(pad, "digit3")
            const comma = key(pad, "comma")
            compareColor(three.children[0].color, data.idle, "idle digit")
            compareColor(comma.children[0].color, data.idle, "idle comma")
            compareColor(three.border.color, data.ring, "idle ring")
            mousePress(three)
            compareColor(three.children[0].color, data.digit, "pressed digit")
            mouseRelease(three)
            mousePress(comma)
            compareColor(comma.children[0].color, data.comma, "pressed comma")
            compareColor(comma.border.color, Theme.colorBrand, "pressed comma ring")
            mouseRelease(comma)
            compare(_commaSpy.count, 1)
        }

        function test_deleteIcon_data() {
            return [
                { tag: "dark", theme: "dark", source: "qrc:/kx3uikit/icons/delete-white.svg" },
                { tag: "light", theme: "light", source: "qrc:/kx3uikit/icons/delete-black.svg" }
            ]
        }

        function test_deleteIcon(data) {
            Theme.theme = data.theme
            const pad = createPad({ attention: true })
            const icon = key(pad, "delete").children[0]
            compare(String(icon.source), data.source)
            tryCompare(icon, "status", Image.Ready)
        }

        function test_withoutComma() {
            const pad = createPad({ enableComma: false })
            compare(pad.implicitWidth, 240)
            const comma = key(pad, "comma")
            verify(!comma.visible)
            compare(cellOf(comma).x, 0)
            compare(cellOf(comma).y, 3 * 88)
            compare(cellOf(comma).width, 64)
            compare(cellOf(key(pad, "digit0")).x, 88)
            mouseClick(cellOf(comma), 32, 32)
            compare(signalCount(), 0)
            pad.enableComma = true
            mouseClick(comma)
            compare(_commaSpy.count, 1)
        }

        function test_withoutDelete() {
            const pad = createPad({ enableDeleted: false })
            compare(pad.implicitWidth, 240)
            compare(pad.implicitHeight, 328)
            const del = key(pad, "delete")
            verify(!del.visible)
            compare(cellOf(del).x, 2 * 88)
            compare(cellOf(key(pad, "digit9")).x, 2 * 88)
            mouseClick(cellOf(del), 32, 32)
            compare(signalCount(), 0)
        }

        function test_attention_data() {
            return [
                { tag: "with delete", enableDeleted: true },
                { tag: "without delete", enableDeleted: false }
            ]
        }

        function test_attention(data) {
            const pad = createPad({ attention: true, enableDeleted: data.enableDeleted })
            const round = ["digit0", "digit1", "digit2", "digit3", "digit4", "digit5", "digit6", "digit7",
                           "digit8", "digit9", "comma"]
            for (const name of round) {
                const item = key(pad, name)
                compareColor(item.border.color, Theme.colorRed, name + " ring")
                compareColor(item.children[0].color, Theme.colorRed, name + " label")
                mousePress(item)
                wait(150)
                compare(item.color.a, 0, name + " shows no fill")
                mouseRelease(item)
            }
            compare(key(pad, "delete").visible, data.enableDeleted)
            mouseClick(cellOf(key(pad, "delete")), 32, 32)
            compare(signalCount(), 0)
            pad.attention = false
            mouseClick(key(pad, "digit4"))
            compare(_digitSpy.count, 1)
            compareColor(key(pad, "digit4").border.color, Theme.colorTextSecondary, "ring back")
        }

        function test_inertWhileHeld_data() {
            return [
                { tag: "attention", key: "digit2", property: "attention", value: true },
                { tag: "attention on delete", key: "delete", property: "attention", value: true },
                { tag: "disabled", key: "digit2", property: "enabled", value: false },
                { tag: "delete hidden", key: "delete", property: "enableDeleted", value: false }
            ]
        }

        function test_inertWhileHeld(data) {
            const pad = createPad()
            const held = key(pad, data.key)
            mousePress(held)
            pad[data.property] = data.value
            if (held.radius !== undefined)
                tryVerify(() => held.color.a === 0, 1000, "the press is lost")
            mouseRelease(held)
            compare(signalCount(), 0)
        }

        function test_disabledLooksTheSame() {
            const pad = createPad()
            const eight = key(pad, "digit8")
            const before = [eight.border.color, eight.children[0].color, eight.color]
            pad.enabled = false
            compareColor(eight.border.color, before[0], "ring")
            compareColor(eight.children[0].color, before[1], "label")
            compareColor(eight.color, before[2], "fill")
            for (const name of ["digit8", "comma", "digit0", "delete"])
                mouseClick(key(pad, name))
            compare(signalCount(), 0)
        }
    }
}
