import QtQuick
import QtQuick.Controls.Basic
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 1300
    height: 700

    // The keyboard dialog's part as a host double: the target's cursor bound to the keyboard.
    Component {
        id: _hostComponent

        Item {
            id: _host

            property alias keyboard: _keyboard
            property bool useArea: false
            readonly property Item target: useArea ? _area : _field
            property int enterCount: 0

            width: 1200
            height: 700

            TextField {
                id: _field
                width: 400
                height: 40
            }

            TextArea {
                id: _area
                y: 50
                width: 400
                height: 100
            }

            KXVirtualKeyboard {
                id: _keyboard
                y: 400
                textInput: _host.target
                cursorPosition: _host.target.cursorPosition
                onEnterClicked: _host.enterCount++
            }
        }
    }

    // A host whose target the keyboard or the digit pad types into, and which it may destroy.
    Component {
        id: _padHostComponent

        Item {
            id: _padHost

            property bool numpad: false
            property Item target: null
            readonly property Item pad: _padLoader.item

            width: 1200
            height: 700

            Loader {
                id: _padLoader
                y: 400
                width: _padHost.width
                sourceComponent: _padHost.numpad ? _numpadPad : _keyboardPad
            }

            Component {
                id: _keyboardPad
                KXVirtualKeyboard {
                    textInput: _padHost.target
                    cursorPosition: _padHost.target ? _padHost.target.cursorPosition : 0
                }
            }

            Component {
                id: _numpadPad
                KXVirtualNumpad {
                    textInput: _padHost.target
                    cursorPosition: _padHost.target ? _padHost.target.cursorPosition : 0
                }
            }
        }
    }

    Component {
        id: _targetComponent
        TextField {
            width: 400
            height: 40
        }
    }

    TestCase {
        id: _case
        name: "KXVirtualKeyboard"
        when: windowShown

        property var host: null

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            Theme.theme = "dark"
            LanguageKeyboard.defaultCode = "ru-RU"
            host = null
        }

        function createHost(props) {
            host = createTemporaryObject(_hostComponent, _root, props || {})
            verify(host)
            waitForRendering(host)
            return host.keyboard
        }

        function special(keyboard, name) {
            const item = findChild(keyboard, "keyboard." + name)
            verify(item, name)
            return item
        }

        // The shown keys of a row, left to right.
        function rowKeys(keyboard, row) {
            const rowItem = special(keyboard, "row" + row)
            let keys = []
            for (let i = 0; i < rowItem.children.length; ++i) {
                const child = rowItem.children[i]
                if (child.visible && child.radius !== undefined)
                    keys.push(child)
            }
            return keys
        }

        function rowTexts(keyboard, row) {
            return rowKeys(keyboard, row).filter(key => key.text !== "" && key.objectName === "")
                                         .map(key => key.text).join("")
        }

        function setTarget(text, cursor) {
            host.target.text = text
            host.target.cursorPosition = cursor
            compare(host.keyboard.cursorPosition, cursor)
        }

        function compareTarget(text, cursor, what) {
            compare(host.target.text, text, what)
            compare(host.target.cursorPosition, cursor, what)
        }

        function caseState(keyboard) {
            return [keyboard.isForeveUpper, keyboard.isUpper]
        }

        function test_geometry_data() {
            return [
                { tag: "1200 wide", width: 1200, wrem: 100 },
                { tag: "1207 wide", width: 1207, wrem: 100 },
                { tag: "1212 wide", width: 1212, wrem: 101 }
            ]
        }

        function test_geometry(data) {
            const keyboard = createHost({ width: data.width })
            compare(keyboard.width, data.width)
            compare(keyboard.wrem, data.wrem)
            compare(keyboard.hrem, 55)
            compare(keyboard.height, 4 * 55 + 3 * 5)
            const w = data.width
            const wrem = data.wrem
            const expected = {
                1: new Array(12).fill((w - 11 * 5) / 12),
                2: new Array(12).fill((w - 11 * 5) / 12),
                3: [1.3 * wrem].concat(new Array(9).fill((w - 2.6 * wrem - 10 * 5) / 9), [1.3 * wrem]),
                4: [wrem, wrem, wrem, w - 6 * wrem - 5 * 5, wrem, 2 * wrem]
            }
            for (let row = 1; row <= 4; ++row) {
                const keys = rowKeys(keyboard, row)
                compare(keys.length, expected[row].length, "keys in row " + row)
                let x = 0
                for (let i = 0; i < keys.length; ++i) {
                    fuzzyCompare(keys[i].width, expected[row][i], 1e-9, "row " + row + " key " + i + " width")
                    compare(keys[i].height, 55)
                    fuzzyCompare(keys[i].x, x, 1e-6, "row " + row + " key " + i + " x")
                    x += keys[i].width + 5
                }
                fuzzyCompare(x - 5, w, 1e-6, "row " + row + " spans the keyboard")
                compare(special(keyboard, "row" + row).y, (row - 1) * 60)
            }
            if (w === 1200) {
                compare(special(keyboard, "space").width, 575)
                compare(special(keyboard, "caps").width, 130)
                compare(special(keyboard, "delete").width, 130)
                compare(special(keyboard, "enter").width, 200)
            }
        }

        function test_keyCounts_data() {
            return [
                { tag: "ru-RU", code: "ru-RU", dig: false, counts: [12, 12, 11, 6], rows: ["ЙЦУКЕНГШЩЗХЪ", "ФЫВАПРОЛДЖЭ\\", "ЯЧСМИТЬБЮ"] },
                { tag: "en-US", code: "en-US", dig: false, counts: [10, 10, 9, 6], rows: ["qwertyuiop", "asdfghjkl\\", "zxcvbnm"] },
                { tag: "dig", code: "ru-RU", dig: true, counts: [10, 11, 10, 6], rows: ["1234567890", "@#|_&-+()/~", "*\"':;!?=%"] }
            ]
        }

        function test_keyCounts(data) {
            const keyboard = createHost()
            keyboard.currentCode = data.code
            keyboard.isDig = data.dig
            compare(keyboard.currentKeyboard, data.dig ? "dig" : data.code)
            for (let row = 1; row <= 4; ++row)
                compare(rowKeys(keyboard, row).length, data.counts[row - 1], "row " + row)
            // Letters show in small case until the caps key is used.
            for (let row = 1; row <= 3; ++row)
                compare(rowTexts(keyboard, row), data.rows[row - 1].toLowerCase(), "row " + row)
            compare(special(keyboard, "caps").visible, !data.dig)
        }

        function test_layoutSwitch() {
            const keyboard = createHost()
            const toggle = special(keyboard, "switch")
            compare(toggle.text, "?123")
            compare(toggle.type, "primary")
            keyboard.isForeveUpper = true
            keyboard.isUpper = true
            mouseClick(toggle)
            verify(keyboard.isDig)
            compare(toggle.text, "A\u0411\u0412")
            compare(toggle.text.charCodeAt(0), 0x41)
            verify(!special(keyboard, "caps").visible)
            const keys = rowKeys(keyboard, 3)
            compare(keys.length, 10)
            fuzzyCompare(keys[0].x, 0, 1e-9)
            fuzzyCompare(keys[0].width, (1200 - 130 - 9 * 5) / 9, 1e-9)
            compare(caseState(keyboard), [true, true], "case kept while symbols show")
            mouseClick(toggle)
            verify(!keyboard.isDig)
            compare(rowTexts(keyboard, 1), "ЙЦУКЕНГШЩЗХЪ")
        }

        function capsAction(keyboard, action) {
            const caps = special(keyboard, "caps")
            if (action === "tap") {
                mouseClick(caps)
            } else if (action === "double") {
                mouseDoubleClickSequence(caps)
            } else if (action === "hold") {
                mousePress(caps)
                wait(1000)
                mouseRelease(caps)
            } else if (action === "letter") {
                mouseClick(rowKeys(keyboard, 1)[0])
            } else if (action === "space") {
                mouseClick(special(keyboard, "space"))
            } else if (action === "delete") {
                mouseClick(special(keyboard, "delete"))
            } else if (action === "switch") {
                mouseClick(special(keyboard, "switch"))
            }
        }

        function test_caps_data() {
            const off = [false, false]
            const once = [false, true]
            const lock = [true, false]
            const lockUp = [true, true]
            return [
                { tag: "tap from off", start: off, actions: ["tap"], end: once, icon: "caps-filled" },
                { tag: "tap from one-shot", start: once, actions: ["tap"], end: off, icon: "caps" },
                { tag: "two taps", start: off, actions: ["tap", "tap"], end: off, icon: "caps" },
                { tag: "tap in lock", start: lock, actions: ["tap"], end: off, icon: "caps" },
                { tag: "tap in lock, upper", start: lockUp, actions: ["tap"], end: off, icon: "caps" },
                { tag: "double from off", start: off, actions: ["double"], end: lock, icon: "caps-filled-line" },
                { tag: "double from one-shot", start: once, actions: ["double"], end: lockUp, icon: "caps-filled-line" },
                { tag: "double from lock", start: lock, actions: ["double"], end: lockUp, icon: "caps-filled-line" },
                { tag: "hold from off", start: off, actions: ["hold"], end: once, icon: "caps-filled" },
                { tag: "hold in lock", start: lock, actions: ["hold"], end: off, icon: "caps" },
                { tag: "letter after one-shot", start: off, actions: ["tap", "letter"], end: off, icon: "caps", typed: "Й" },
                { tag: "letter in lock", start: off, actions: ["double", "letter", "letter"], end: lock, icon: "caps-filled-line", typed: "ЙЙ" },
                { tag: "letter in lock, upper", start: lockUp, actions: ["letter"], end: lock, icon: "caps-filled-line", typed: "Й" },
                { tag: "letter from off", start: off, actions: ["letter"], end: off, icon: "caps", typed: "й" },
                { tag: "space uses one-shot", start: once, actions: ["space", "letter"], end: off, icon: "caps", typed: " й" },
                { tag: "delete keeps one-shot", start: once, actions: ["delete"], end: once, icon: "caps-filled" },
                { tag: "layout switch keeps one-shot", start: once, actions: ["switch", "switch"], end: once, icon: "caps-filled" }
            ]
        }

        function test_caps(data) {
            const keyboard = createHost()
            keyboard.isForeveUpper = data.start[0]
            keyboard.isUpper = data.start[1]
            setTarget("", 0)
            for (const action of data.actions)
                capsAction(keyboard, action)
            compare(caseState(keyboard), data.end)
            compare(String(special(keyboard, "caps").icon), "qrc:/kx3uikit/icons/" + data.icon + "-white.svg")
            compare(host.target.text, data.typed || "")
            const upper = data.end[0] || data.end[1]
            compare(rowKeys(keyboard, 1)[0].text, upper ? "Й" : "й")
        }

        function test_capsIcons_data() {
            return [
                { tag: "dark off", theme: "dark", state: [false, false], icon: "caps-white.svg" },
                { tag: "dark one-shot", theme: "dark", state: [false, true], icon: "caps-filled-white.svg" },
                { tag: "dark lock", theme: "dark", state: [true, false], icon: "caps-filled-line-white.svg" },
                { tag: "light off", theme: "light", state: [false, false], icon: "caps-black.svg" },
                { tag: "light one-shot", theme: "light", state: [false, true], icon: "caps-filled-black.svg" },
                { tag: "light lock", theme: "light", state: [true, true], icon: "caps-filled-line-black.svg" }
            ]
        }

        function test_capsIcons(data) {
            Theme.theme = data.theme
            const keyboard = createHost()
            keyboard.isForeveUpper = data.state[0]
            keyboard.isUpper = data.state[1]
            compare(String(special(keyboard, "caps").icon), "qrc:/kx3uikit/icons/" + data.icon)
        }

        function test_disabledCaps() {
            const keyboard = createHost()
            keyboard.enableCaps = false
            keyboard.isForeveUpper = true
            setTarget("", 0)
            capsAction(keyboard, "tap")
            capsAction(keyboard, "double")
            compare(caseState(keyboard), [true, false])
            compare(String(special(keyboard, "caps").icon), "qrc:/kx3uikit/icons/caps-filled-line-white.svg")
            keyboard.currentCode = "en-US"
            compare(rowTexts(keyboard, 1), "QWERTYUIOP")
            compare(rowTexts(keyboard, 3), "ZXCVBNM")
            const z = rowKeys(keyboard, 3)[1]
            tryCompare(z, "x", 135)
            mouseClick(z)
            compare(host.target.text, "Z")
        }

        function test_specialKeys_data() {
            return [
                { tag: "comma", key: "comma", typed: ",", text: "," },
                { tag: "point", key: "point", typed: ".", text: "." },
                { tag: "space", key: "space", typed: " ", text: "" },
                { tag: "enter", key: "enter", typed: "", text: "Ввод", enter: 1 },
                { tag: "switch", key: "switch", typed: "", text: "?123" },
                { tag: "language", key: "language", typed: "", text: "" }
            ]
        }

        function test_specialKeys(data) {
            const keyboard = createHost()
            setTarget("ab", 1)
            const key = special(keyboard, data.key)
            compare(key.text, data.text)
            compare(key.type, data.key === "enter" || data.key === "switch" ? "primary" : "second")
            mouseClick(key)
            compare(host.target.text, "a" + data.typed + "b")
            compare(host.target.cursorPosition, 1 + data.typed.length)
            compare(host.enterCount, data.enter || 0)
        }

        function test_keyIcons_data() {
            return [
                { tag: "dark", theme: "dark", space: "space-white.svg", del: "delete-white.svg" },
                { tag: "light", theme: "light", space: "space-black.svg", del: "delete-black.svg" }
            ]
        }

        function test_keyIcons(data) {
            Theme.theme = data.theme
            const keyboard = createHost()
            compare(String(special(keyboard, "space").icon), "qrc:/kx3uikit/icons/" + data.space)
            compare(String(special(keyboard, "delete").icon), "qrc:/kx3uikit/icons/" + data.del)
            compare(String(special(keyboard, "language").icon), "qrc:/kx3uikit/icons/globe-gray.svg")
        }

        function test_typeAtCursor_data() {
            return [
                { tag: "field, middle", area: false, text: "abc", cursor: 1, after: "aйbc", cursorAfter: 2 },
                { tag: "field, end", area: false, text: "abc", cursor: 3, after: "abcй", cursorAfter: 4 },
                { tag: "field, start", area: false, text: "abc", cursor: 0, after: "йabc", cursorAfter: 1 },
                { tag: "field, after an emoji", area: false, text: "a\u{1F600}b", cursor: 3, after: "a\u{1F600}йb", cursorAfter: 4 },
                { tag: "area, second line", area: true, text: "ab\ncd", cursor: 4, after: "ab\ncйd", cursorAfter: 5 },
                { tag: "area, empty", area: true, text: "", cursor: 0, after: "й", cursorAfter: 1 }
            ]
        }

        function test_typeAtCursor(data) {
            const keyboard = createHost({ useArea: data.area })
            setTarget(data.text, data.cursor)
            mouseClick(rowKeys(keyboard, 1)[0])
            compareTarget(data.after, data.cursorAfter)
            compare(keyboard.cursorPosition, data.cursorAfter)
        }

        function test_pressKeyboardFromHost() {
            const keyboard = createHost({ useArea: true })
            setTarget("12", 1)
            keyboard.isUpper = true
            keyboard.pressKeyboard("xy")
            compareTarget("1xy2", 3)
            verify(!keyboard.isUpper)
        }

        function test_deleteAtCursor_data() {
            let rows = []
            for (const area of [false, true]) {
                const target = area ? "area" : "field"
                rows.push(
                    { tag: target + ", middle", area: area, text: "abc", cursor: 2, after: "ac", cursorAfter: 1 },
                    { tag: target + ", end", area: area, text: "abc", cursor: 3, after: "ab", cursorAfter: 2 },
                    { tag: target + ", start", area: area, text: "abc", cursor: 0, after: "abc", cursorAfter: 0 },
                    { tag: target + ", empty", area: area, text: "", cursor: 0, after: "", cursorAfter: 0 },
                    { tag: target + ", emoji before", area: area, text: "a\u{1F600}b", cursor: 3, after: "ab", cursorAfter: 1 },
                    { tag: target + ", emoji alone", area: area, text: "\u{1F600}", cursor: 2, after: "", cursorAfter: 0 },
                    { tag: target + ", two emoji", area: area, text: "\u{1F600}\u{1F44D}", cursor: 4, after: "\u{1F600}", cursorAfter: 2 },
                    { tag: target + ", cyrillic", area: area, text: "ДА", cursor: 2, after: "Д", cursorAfter: 1 })
            }
            rows.push({ tag: "area, line break", area: true, text: "ab\ncd", cursor: 3, after: "abcd", cursorAfter: 2 })
            return rows
        }

        function test_deleteAtCursor(data) {
            const keyboard = createHost({ useArea: data.area })
            setTarget(data.text, data.cursor)
            mouseClick(special(keyboard, "delete"))
            compareTarget(data.after, data.cursorAfter)
            compare(keyboard.cursorPosition, data.cursorAfter)
        }

        function test_deleteInsideAPair() {
            // A host may leave its cursor between the halves of a pair: the whole pair goes.
            const target = { text: "a\u{1F600}b", cursorPosition: 2, insert: function() {} }
            const keyboard = createHost()
            keyboard.textInput = target
            keyboard.cursorPosition = 2
            keyboard.pressRemoveKyeboard()
            compare(target.text, "ab")
            compare(target.cursorPosition, 1)
        }

        function test_deleteHold() {
            const keyboard = createHost()
            const text = "abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz"
            setTarget(text, text.length)
            const del = special(keyboard, "delete")
            mousePress(del)
            compare(host.target.text.length, text.length - 1, "one character on the press")
            wait(600)
            compare(host.target.text.length, text.length - 1, "none before the press-and-hold delay")
            tryVerify(() => host.target.text.length < text.length - 1, 1000, "repeats once held")
            const started = host.target.text.length
            wait(500)
            const repeated = started - host.target.text.length
            // Ten ticks of 50 ms in 500 ms; a slow machine may fire fewer.
            verify(repeated >= 4 && repeated <= 11, repeated + " ticks in 500 ms")
            mouseRelease(del)
            const left = host.target.text.length
            wait(200)
            compare(host.target.text.length, left, "stops on release")
            compare(host.target.text, text.slice(0, left))
            compare(host.target.cursorPosition, left)
        }

        function test_deleteHoldStopsAtStart() {
            const keyboard = createHost({ useArea: true })
            setTarget("abcd", 4)
            const del = special(keyboard, "delete")
            mousePress(del)
            tryCompare(host.target, "text", "", 2500)
            wait(200)
            compareTarget("", 0)
            mouseRelease(del)
            setTarget("xy", 2)
            wait(200)
            compare(host.target.text, "xy", "nothing repeats after the release")
        }

        function test_deleteHoldEndsWhenThePressIsLost_data() {
            return [
                { tag: "keyboard hidden", property: "visible" },
                { tag: "keyboard disabled", property: "enabled" }
            ]
        }

        function test_deleteHoldEndsWhenThePressIsLost(data) {
            const keyboard = createHost()
            const text = "abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz"
            setTarget(text, text.length)
            const del = special(keyboard, "delete")
            mousePress(del)
            tryVerify(() => host.target.text.length < text.length - 2, 2000, "repeating")
            keyboard[data.property] = false
            const left = host.target.text.length
            wait(300)
            compare(host.target.text.length, left, "the repeat ends with the press")
            keyboard[data.property] = true
            wait(200)
            compare(host.target.text.length, left, "and does not come back")
            mouseRelease(del)
        }

        // The host destroys the target while delete is held: the repeat ends, quietly, and a
        // new target is left alone until the next press.
        function test_deleteHoldEndsWhenTheTargetGoes_data() {
            return [
                { tag: "keyboard", numpad: false, key: "keyboard.delete" },
                { tag: "digit pad", numpad: true, key: "numpad.delete" }
            ]
        }

        function test_deleteHoldEndsWhenTheTargetGoes(data) {
            failOnWarning(/.*/)
            const padHost = createTemporaryObject(_padHostComponent, _root, { numpad: data.numpad })
            const text = "abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz"
            const first = _targetComponent.createObject(padHost, { text: text })
            first.cursorPosition = text.length
            padHost.target = first
            waitForRendering(padHost)
            const del = findChild(padHost.pad, data.key)
            verify(del)
            mousePress(del)
            tryVerify(() => first.text.length < text.length - 2, 2000, "repeating")
            first.destroy()
            tryCompare(padHost, "target", null)
            wait(300)
            const second = createTemporaryObject(_targetComponent, padHost, { text: "xyz" })
            second.cursorPosition = 3
            padHost.target = second
            wait(300)
            compare(second.text, "xyz", "the repeat ended with the first target")
            mouseRelease(del)
            mouseClick(del)
            compare(second.text, "xy", "the next press deletes again")
        }

        function touchPress(item) {
            touchEvent(item).press(0, item, item.width / 2, item.height / 2).commit()
        }

        function touchRelease(item) {
            touchEvent(item).release(0, item, item.width / 2, item.height / 2).commit()
        }

        function test_touch() {
            const keyboard = createHost()
            setTarget("", 0)
            const first = rowKeys(keyboard, 1)[0]
            touchPress(first)
            compare(host.target.text, "й", "types on touch down")
            touchRelease(first)
            const caps = special(keyboard, "caps")
            touchPress(caps)
            touchRelease(caps)
            compare(caseState(keyboard), [false, true], "a tap gives one-shot upper case")
            // Touch events carry wall-clock times: keep the next taps apart from this one.
            wait(Qt.styleHints.mouseDoubleClickInterval + 100)
            touchPress(caps)
            touchRelease(caps)
            compare(caseState(keyboard), [false, false], "a second tap takes it back")
            wait(Qt.styleHints.mouseDoubleClickInterval + 100)
            touchPress(caps)
            touchRelease(caps)
            wait(50)
            touchPress(caps)
            touchRelease(caps)
            compare(caseState(keyboard), [true, false], "a double tap locks")
        }

        function test_touchHoldDelete() {
            const keyboard = createHost()
            const text = "abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz"
            setTarget(text, text.length)
            const del = special(keyboard, "delete")
            touchPress(del)
            compare(host.target.text.length, text.length - 1)
            tryVerify(() => host.target.text.length < text.length - 2, 2000, "repeats once held")
            touchRelease(del)
            const left = host.target.text.length
            wait(300)
            compare(host.target.text.length, left, "stops when the finger lifts")
        }

        function test_languageList() {
            const keyboard = createHost()
            const key = special(keyboard, "language")
            const list = special(keyboard, "languages")
            verify(!list.opened)
            mouseClick(key)
            tryCompare(list, "opened", true)
            compare(list.parent, key)
            compare(list.x, 0)
            compare(list.y, -list.height - 8)
            compare(list.height, 50)
            compare(list.model, LanguageKeyboard.availbaleCodes)
            mouseClick(key)
            verify(list.opened, "a second press keeps it open")
            const englishRow = key.mapToItem(_root, 0, list.y + 25 + 12)
            mouseClick(_root, englishRow.x + 20, englishRow.y)
            tryCompare(list, "visible", false)
            compare(keyboard.currentCode, "en-US")
            compare(rowTexts(keyboard, 1), "qwertyuiop")
        }

        function test_languageListClosedOutside() {
            const keyboard = createHost()
            const list = special(keyboard, "languages")
            mouseClick(special(keyboard, "language"))
            tryCompare(list, "opened", true)
            mouseClick(_root, 600, 200)
            tryCompare(list, "visible", false)
            compare(keyboard.currentCode, "ru-RU")
        }

        function test_languageChosenWhileSymbolsShow() {
            const keyboard = createHost()
            const list = special(keyboard, "languages")
            mouseClick(special(keyboard, "switch"))
            mouseClick(special(keyboard, "language"))
            tryCompare(list, "opened", true)
            list.clicked("en-US")
            tryCompare(list, "visible", false)
            compare(keyboard.currentKeyboard, "dig")
            compare(rowTexts(keyboard, 1), "1234567890")
            mouseClick(special(keyboard, "switch"))
            compare(rowTexts(keyboard, 1), "qwertyuiop")
        }

        function test_defaultCodeFollowedUntilAChoice() {
            const keyboard = createHost()
            LanguageKeyboard.defaultCode = "en-US"
            compare(keyboard.currentCode, "en-US")
            compare(rowTexts(keyboard, 2), "asdfghjkl\\")
            mouseClick(special(keyboard, "language"))
            special(keyboard, "languages").clicked("ru-RU")
            LanguageKeyboard.defaultCode = "en-US"
            compare(keyboard.currentCode, "ru-RU")
            LanguageKeyboard.defaultCode = "ru-RU"
            LanguageKeyboard.defaultCode = "en-US"
            compare(keyboard.currentCode, "ru-RU", "no longer follows")
        }

        function test_unknownCodeShowsTheDefaultLayout() {
            const keyboard = createHost()
            keyboard.currentCode = "de-DE"
            compare(rowKeys(keyboard, 1).length, 12)
            compare(rowTexts(keyboard, 1), "йцукенгшщзхъ")
        }

        function test_requiredProperties_data() {
            return [
                { tag: "target", source: "KXVirtualKeyboard { cursorPosition: 0 }", missing: "textInput" },
                { tag: "cursor", source: "KXVirtualKeyboard { textInput: null }", missing: "cursorPosition" }
            ]
        }

        function test_requiredProperties(data) {
            let error = ""
            try {
                Qt.createQmlObject("import kx3UiKit; " + data.source, _root, "incomplete")
            } catch (e) {
                error = e.qmlErrors.map(e => e.message).join("; ")
            }
            verify(new RegExp("Required property " + data.missing + " was not initialized").test(error), error)
        }
    }
}
