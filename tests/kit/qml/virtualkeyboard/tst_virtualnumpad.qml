import QtQuick
import QtQuick.Controls.Basic
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 800
    height: 700

    // The keyboard dialog's part as a host double: the target's cursor bound to the pad.
    Component {
        id: _hostComponent

        Item {
            id: _host

            property alias pad: _pad
            property bool useArea: false
            readonly property Item target: useArea ? _area : _field
            property int enterCount: 0

            width: 400
            height: 700

            TextField {
                id: _field
                width: 300
                height: 40
                inputMethodHints: Qt.ImhDigitsOnly
            }

            TextArea {
                id: _area
                y: 50
                width: 300
                height: 100
            }

            KXVirtualNumpad {
                id: _pad
                y: 300
                textInput: _host.target
                cursorPosition: _host.target.cursorPosition
                onEnterClicked: _host.enterCount++
            }
        }
    }

    // A pad inside a flickable: a drag hands the press over to the flickable.
    Component {
        id: _flickHostComponent

        Flickable {
            id: _flick

            property alias pad: _flickPad
            property alias target: _flickField

            width: 400
            height: 300
            contentHeight: 900
            pressDelay: 0

            TextField {
                id: _flickField
                width: 300
            }

            KXVirtualNumpad {
                id: _flickPad
                y: 50
                textInput: _flickField
                cursorPosition: _flickField.cursorPosition
            }
        }
    }

    TestCase {
        id: _case
        name: "KXVirtualNumpad"
        when: windowShown

        property var host: null

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            Theme.theme = "dark"
            DpiSettings.dpiScale = 1.0
            host = null
        }

        function createHost(props) {
            host = createTemporaryObject(_hostComponent, _root, props || {})
            verify(host)
            waitForRendering(host)
            return host.pad
        }

        function part(pad, name) {
            const item = findChild(pad, "numpad." + name)
            verify(item, name)
            return item
        }

        function rowKeys(pad, row) {
            const rowItem = part(pad, "row" + row)
            let keys = []
            for (let i = 0; i < rowItem.children.length; ++i) {
                if (rowItem.children[i].radius !== undefined)
                    keys.push(rowItem.children[i])
            }
            return keys
        }

        function digitKey(pad, text) {
            for (let row = 1; row <= 4; ++row) {
                const key = rowKeys(pad, row).find(key => key.objectName === "" && key.text === text)
                if (key)
                    return key
            }
            verify(false, "no key " + text)
        }

        function setTarget(text, cursor) {
            host.target.text = text
            host.target.cursorPosition = cursor
            compare(host.pad.cursorPosition, cursor)
        }

        function compareTarget(text, cursor, what) {
            compare(host.target.text, text, what)
            compare(host.target.cursorPosition, cursor, what)
        }

        function test_geometry_data() {
            return [
                { tag: "scaling 1", dpiScale: 1, key: 55, rowGap: 5 },
                { tag: "scaling 1.5", dpiScale: 1.5, key: 82, rowGap: 7.5 }
            ]
        }

        function test_geometry(data) {
            DpiSettings.dpiScale = data.dpiScale
            const pad = createHost()
            compare(pad.wrem, data.key)
            compare(pad.hrem, data.key)
            compare(pad.width, 400)
            const blockWidth = 4 * data.key + 3 * 5
            compare(pad.height, 4 * data.key + 3 * data.rowGap)
            const column = part(pad, "row1").parent
            compare(column.width, blockWidth)
            compare(column.x, (400 - blockWidth) / 2)
            for (let row = 1; row <= 4; ++row) {
                const keys = rowKeys(pad, row)
                compare(keys.length, 4, "row " + row)
                tryCompare(part(pad, "row" + row), "y", (row - 1) * (data.key + data.rowGap))
                for (let i = 0; i < 4; ++i) {
                    compare([keys[i].width, keys[i].height], [data.key, data.key])
                    tryCompare(keys[i], "x", i * (data.key + 5))
                }
            }
        }

        function test_blockStartsAtAFraction() {
            const pad = createHost()
            compare(part(pad, "row1").parent.x, 82.5)
        }

        function test_rows() {
            const pad = createHost()
            const texts = row => rowKeys(pad, row).map(key => key.objectName !== "" ? key.objectName : key.text)
            compare(texts(1), ["1", "2", "3", "-"])
            compare(texts(2), ["4", "5", "6", "numpad.space"])
            compare(texts(3), ["7", "8", "9", "numpad.delete"])
            compare(texts(4), [",", "0", ".", "numpad.enter"])
            compare(part(pad, "enter").text, "Ввод")
            for (let row = 1; row <= 4; ++row)
                verify(rowKeys(pad, row).every(key => key.type === "second"), "row " + row + " keys are second")
        }

        function test_keyIcons_data() {
            return [
                { tag: "dark", theme: "dark", space: "space-white.svg", del: "delete-white.svg" },
                { tag: "light", theme: "light", space: "space-black.svg", del: "delete-black.svg" }
            ]
        }

        function test_keyIcons(data) {
            Theme.theme = data.theme
            const pad = createHost()
            compare(String(part(pad, "space").icon), "qrc:/kx3uikit/icons/" + data.space)
            compare(String(part(pad, "delete").icon), "qrc:/kx3uikit/icons/" + data.del)
        }

        function test_typeUnfiltered_data() {
            return ["1", "2", "3", "-", "4", "5", "6", "7", "8", "9", ",", "0", "."].map(text =>
                ({ tag: text, text: text }))
        }

        function test_typeUnfiltered(data) {
            const pad = createHost()
            setTarget("ab", 1)
            mouseClick(digitKey(pad, data.text))
            compareTarget("a" + data.text + "b", 2)
        }

        function test_spaceAndEnter() {
            const pad = createHost()
            setTarget("12", 2)
            mouseClick(part(pad, "space"))
            compareTarget("12 ", 3)
            mouseClick(part(pad, "enter"))
            compare(host.enterCount, 1)
            compareTarget("12 ", 3)
        }

        function test_typeThenDelete_data() {
            return [
                { tag: "field", area: false },
                { tag: "area", area: true }
            ]
        }

        function test_typeThenDelete(data) {
            const pad = createHost({ useArea: data.area })
            setTarget("12", 1)
            mouseClick(digitKey(pad, "0"))
            compareTarget("102", 2)
            compare(pad.cursorPosition, 2)
            mouseClick(part(pad, "delete"))
            compareTarget("12", 1)
        }

        function test_deleteAtCursor_data() {
            let rows = []
            for (const area of [false, true]) {
                const target = area ? "area" : "field"
                rows.push(
                    { tag: target + ", middle", area: area, text: "123", cursor: 2, after: "13", cursorAfter: 1 },
                    { tag: target + ", start", area: area, text: "123", cursor: 0, after: "123", cursorAfter: 0 },
                    { tag: target + ", emoji", area: area, text: "1\u{1F600}", cursor: 3, after: "1", cursorAfter: 1 },
                    { tag: target + ", emoji in the middle", area: area, text: "\u{1F600}\u{1F600}2", cursor: 4, after: "\u{1F600}2", cursorAfter: 2 })
            }
            return rows
        }

        function test_deleteAtCursor(data) {
            const pad = createHost({ useArea: data.area })
            setTarget(data.text, data.cursor)
            mouseClick(part(pad, "delete"))
            compareTarget(data.after, data.cursorAfter)
        }

        function test_deleteHold() {
            const pad = createHost()
            setTarget("12345", 5)
            const del = part(pad, "delete")
            mousePress(del)
            compare(host.target.text, "1234", "one character on the press")
            wait(600)
            compare(host.target.text, "1234", "none before the press-and-hold delay")
            tryCompare(host.target, "text", "", 1500)
            wait(150)
            compareTarget("", 0)
            mouseRelease(del)
            setTarget("99", 2)
            wait(150)
            compare(host.target.text, "99", "nothing repeats after the release")
        }

        function test_deleteHoldEndsWhenAFlickableTakesThePress() {
            const flick = createTemporaryObject(_flickHostComponent, _root)
            verify(flick)
            waitForRendering(flick)
            const text = "12345678901234567890123456789012345678901234567890"
            flick.target.text = text
            flick.target.cursorPosition = text.length
            const del = findChild(flick.pad, "numpad.delete")
            tryVerify(() => del.parent.y > 0)
            mousePress(del, 20, 20)
            tryVerify(() => flick.target.text.length < text.length - 2, 2000, "repeating")
            for (let step = 1; step <= 8; ++step)
                mouseMove(del, 20, 20 - 10 * step)
            mouseRelease(del, 20, 20 - 80)
            const left = flick.target.text.length
            wait(300)
            compare(flick.target.text.length, left, "the lifted finger ends the repeat")
        }
    }
}
