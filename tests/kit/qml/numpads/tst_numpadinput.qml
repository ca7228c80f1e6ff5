import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 800
    height: 700

    Numpad {
        id: _pad
        x: 20
        y: 200
    }

    Numpad {
        id: _otherPad
        x: 400
        y: 200
    }

    Component {
        id: _inputComponent
        NumpadInput {
            x: 20
            y: 20
            width: 400
            title: "Количество"
            currency: "шт"
            numpad: _pad
        }
    }

    SignalSpy {
        id: _imageSpy
        signalName: "imageClicked"
    }

    TestCase {
        id: _case
        name: "NumpadInput"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            _imageSpy.clear()
            _imageSpy.target = null
        }

        function createInput(props) {
            const input = createTemporaryObject(_inputComponent, _root, props || {})
            verify(input)
            _imageSpy.target = input
            waitForRendering(_pad)
            return input
        }

        function part(input, name) {
            const item = findChild(input, "numpadinput." + name)
            verify(item, name)
            return item
        }

        // Keys are clicked on the real keypad: "," is the comma key, "<" the delete key.
        function press(keys, pad) {
            for (const key of keys) {
                const name = key === "," ? "comma" : (key === "<" ? "delete" : "digit" + key)
                const item = findChild(pad || _pad, "numpad." + name)
                verify(item, name)
                mouseClick(item)
            }
        }

        function test_keys_data() {
            return [
                { tag: "empty, 7", before: "", keys: "7", after: "7" },
                { tag: "empty, 0", before: "", keys: "0", after: "0," },
                { tag: "empty, comma", before: "", keys: ",", after: "0," },
                { tag: "empty, delete", before: "", keys: "<", after: "" },
                { tag: "sixth integer digit", before: "12345", keys: "6", after: "12345" },
                { tag: "sixth digit typed", before: "", keys: "123456789", after: "12345" },
                { tag: "comma after five digits", before: "12345", keys: ",678", after: "12345,678" },
                { tag: "second separator", before: "12,", keys: ",", after: "12," },
                { tag: "second separator after a point", before: "12.", keys: ",", after: "12." },
                { tag: "fourth decimal", before: "1,234", keys: "5", after: "1,234" },
                { tag: "comma shortened", before: "0,", keys: "<", after: "0" },
                { tag: "zero then 5", before: "0", keys: "5", after: "05" },
                { tag: "zero then 0", before: "0", keys: "0", after: "00" },
                { tag: "typed 0,05", before: "", keys: "005", after: "0,05" },
                { tag: "typed 12,", before: "", keys: "12,", after: "12," },
                { tag: "typed then deleted", before: "", keys: "12<<<", after: "" },
                { tag: "leading zeros after delete", before: "", keys: "0<0", after: "00" },
                { tag: "reset, digit", before: "12", reset: true, keys: "3", after: "3" },
                { tag: "reset, comma", before: "12", reset: true, keys: ",", after: "0," },
                { tag: "reset, zero", before: "12", reset: true, keys: "0", after: "0," },
                { tag: "reset, delete keeps the flag", before: "12", reset: true, keys: "<", after: "1", resetAfter: true },
                { tag: "reset, delete then digit", before: "12", reset: true, keys: "<5", after: "5" },
                { tag: "reset, refused key still resets", before: "12345", reset: true, keys: "6", after: "6" }
            ]
        }

        function test_keys(data) {
            const input = createInput({ cash: data.before, resetInput: data.reset === true })
            press(data.keys)
            compare(input.cash, data.after)
            compare(input.resetInput, data.resetAfter === true)
            compare(part(input, "cash").text, data.after)
        }

        function test_hostCalls_data() {
            return [
                { tag: "point alone", calls: ["."], after: "." },
                { tag: "point then comma", calls: [".", ","], after: "." },
                { tag: "point as separator", calls: [1, ".", 5], after: "1.5" },
                { tag: "digit text", calls: ["4", "2"], after: "42" },
                { tag: "letters refused", calls: ["a", "1", "x"], after: "1" },
                { tag: "pop on empty", pops: 1, calls: [], after: "" }
            ]
        }

        function test_hostCalls(data) {
            const input = createInput()
            for (const call of data.calls)
                input.addNumber(call)
            for (let i = 0; i < (data.pops || 0); ++i)
                input.popNumber()
            compare(input.cash, data.after)
        }

        function test_hostPattern() {
            const input = createInput({ reg: /^[0-9]{0,2}$/ })
            press("1234,")
            compare(input.cash, "12")
        }

        function test_newKeypadTakesOver() {
            const input = createInput()
            press("1")
            input.numpad = _otherPad
            press("2")
            press("3", _otherPad)
            compare(input.cash, "13")
        }

        function test_layout() {
            const input = createInput()
            compare(input.height, 104)
            compare(input.radius, 8)
            verify(Qt.colorEqual(input.color, Theme.colorBackgroundPrimary))
            const title = part(input, "title")
            compare([title.x, title.y], [20, 16])
            compare(title.text, "Количество")
            compare(title.font.pixelSize, 12)
            verify(Qt.colorEqual(title.color, Theme.colorTextDisable))

            const cash = part(input, "cash")
            const currency = part(input, "currency")
            compare(cash.parent.x, 20)
            compare(cash.parent.y, 36)
            compare(currency.height, 32)
            compare(currency.font.pixelSize, 24)
            compare(currency.font.weight, Font.DemiBold)
            compare(currency.verticalAlignment, Text.AlignBottom)
            verify(Qt.colorEqual(currency.color, Theme.colorBrand))
            verify(Qt.colorEqual(cash.color, Theme.colorBrand))
            // An empty amount takes no room: the currency stands at the row's start.
            tryCompare(currency, "x", 0)
            press("12")
            tryCompare(currency, "x", cash.width + 6)
            verify(cash.width > 0)

            const bottom = part(input, "bottom")
            compare([bottom.x, bottom.y], [20, 104])
            compare(bottom.text, "")
            const button = part(input, "button")
            compare([button.x, button.y, button.width, button.height], [400 - 56, 22, 56, 56])
            compare(button.color.a, 0)
        }

        function test_footer_data() {
            return [
                { tag: "empty", text: "", shown: false },
                { tag: "set", text: "Максимум 5", shown: true }
            ]
        }

        function test_footer(data) {
            const input = createInput({ footerInputText: data.text, footerInputColor: "#FF0000" })
            const footer = part(input, "footer")
            compare(footer.visible, data.shown)
            compare([footer.x, footer.y], [20, 72])
            verify(Qt.colorEqual(footer.color, "#FF0000"))
        }

        function test_longAmountNeverElides() {
            const input = createInput({ cash: "12345,678" })
            const cash = part(input, "cash")
            compare(cash.truncated, false)
            compare(cash.width, cash.implicitWidth)
        }

        function test_markupShownAsText() {
            const input = createInput({ cash: "<b>1</b>" })
            compare(part(input, "cash").textFormat, Text.PlainText)
        }

        function test_imageButton_data() {
            return [
                { tag: "no icon", image: "" },
                { tag: "icon", image: "qrc:/kx3uikit/icons/pen-gray.svg" }
            ]
        }

        function test_imageButton(data) {
            const input = createInput({ image: data.image })
            const button = part(input, "button")
            compare(button.source, data.image)
            mouseClick(input, 400 - 28, 22 + 28)
            compare(_imageSpy.count, 1)
            compare(_imageSpy.signalArguments[0].length, 0)
        }

        function test_requiredProperties() {
            let error = ""
            try {
                Qt.createQmlObject("import kx3UiKit; NumpadInput { title: \"t\"; currency: \"c\" }", _root, "padless")
            } catch (e) {
                error = e.qmlErrors.map(e => e.message).join("; ")
            }
            verify(/Required property numpad was not initialized/.test(error), error)
        }
    }
}
