import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 600
    height: 700

    Column {
        id: _host
        width: 480
        spacing: 10

        Item {
            id: _slot
            width: _host.width
            height: 100
        }

        Numpad {
            id: _numpad
        }
    }

    Component {
        id: _inputComponent
        DiscountNumpadInput {
            numpad: _numpad
            title: "Скидка"
            currency: "₽"
        }
    }

    TestCase {
        name: "DiscountNumpadInput"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function createInput(props) {
            const input = createTemporaryObject(_inputComponent, _slot, props)
            verify(input)
            return input
        }

        function key(name) {
            const item = findChild(_numpad, name)
            verify(item, name)
            return item
        }

        // Types a sequence on the keypad's signals: digits, "," and "<" for delete.
        function type(sequence) {
            for (const c of sequence.split("")) {
                if (c === ",")
                    _numpad.commaClicked()
                else if (c === "<")
                    _numpad.deleteClicked()
                else
                    _numpad.numpadClicked(parseInt(c))
            }
        }

        function test_pattern_data() {
            const rows = [
                { tag: "digits", keys: "125", cash: "125" },
                { tag: "first zero gets a comma", keys: "0", cash: "0," },
                { tag: "first comma ignored", keys: ",", cash: "" },
                { tag: "comma then digit", keys: ",7", cash: "7" },
                { tag: "zero, delete, digit", keys: "0<5", cash: "05" },
                { tag: "zero then digits", keys: "025", cash: "0,25" },
                { tag: "six digits comma two", keys: "123456,78", cash: "123456,78" },
                { tag: "third decimal ignored", keys: "123456,789", cash: "123456,78" },
                { tag: "second comma ignored", keys: "12,3,4", cash: "12,34" },
                { tag: "eight digits", keys: "12345678", cash: "12345678" },
                { tag: "ninth digit ignored", keys: "123456789", cash: "12345678" },
                { tag: "comma after seven ignored", keys: "1234567,", cash: "1234567" },
                { tag: "comma after eight ignored", keys: "12345678,", cash: "12345678" },
                { tag: "comma after six", keys: "123456,", cash: "123456," },
                { tag: "delete on empty", keys: "<<", cash: "" },
                { tag: "delete all", keys: "12<<", cash: "" },
                { tag: "percent above 100 kept", keys: "250", cash: "250" },
                { tag: "old value replaced by digit", start: "345", old: true, keys: "7", cash: "7" },
                { tag: "old value dropped by comma", start: "345", old: true, keys: ",", cash: "" },
                { tag: "old value shortened by delete", start: "345", old: true, keys: "<", cash: "34",
                  oldAfter: false },
                { tag: "old value shortened then typed", start: "345", old: true, keys: "<9", cash: "349" },
                { tag: "host text off pattern refuses keys", start: "1,2,3", keys: "4,", cash: "1,2,3" },
                { tag: "host text off pattern until deleted", start: "1,2,3", keys: "<<4", cash: "1,24" },
                { tag: "host text with a point", start: "12.5", keys: "0", cash: "12.50" }
            ]
            let data = []
            for (const percent of [false, true])
                for (const row of rows)
                    data.push(Object.assign({}, row, { tag: row.tag + (percent ? " (percent)" : " (money)"),
                                                       percent: percent }))
            return data
        }

        function test_pattern(data) {
            const input = createInput({ cash: data.start ?? "", isOldCash: data.old ?? false,
                                        isPercent: data.percent })
            type(data.keys)
            compare(input.cash, data.cash)
            compare(input.isOldCash, false)
            compare(input.isPercent, data.percent)
        }

        function test_reg() {
            const input = createInput({})
            verify(input.reg.test("123456,78"))
            verify(!input.reg.test(",1"))
            verify(!input.reg.test("1a"))
        }

        function test_realKeys() {
            const input = createInput({})
            mouseClick(key("numpad.digit1"))
            mouseClick(key("numpad.digit0"))
            mouseClick(key("numpad.comma"))
            mouseClick(key("numpad.digit5"))
            compare(input.cash, "10,5")
            mouseClick(key("numpad.delete"))
            compare(input.cash, "10,")
        }

        function test_emptyShowsZero() {
            const input = createInput({})
            const label = findValueLabel(input)
            compare(label.text, "0")
            verify(Qt.colorEqual(label.color, Theme.colorBrand))
            compare(input.cash, "")
            type("4")
            compare(label.text, "4")
        }

        function findValueLabel(input) {
            const row = findChild(input, "discount_numpad.unit_switch")
            for (let i = 0; i < input.children.length; ++i) {
                const child = input.children[i]
                if (child !== row && child.children.length === 2 && child.y === 36)
                    return child.children[0]
            }
            return null
        }

        function test_reset() {
            const input = createInput({ cash: "15", isOldCash: true, isPercent: true })
            input.reset()
            compare(input.cash, "15")
            compare(input.isPercent, false)
            compare(input.isOldCash, false)
        }

        function test_modeSwitch() {
            const input = createInput({})
            const money = findChild(input, "discount_numpad.money_mode")
            const percent = findChild(input, "discount_numpad.percent_mode")
            compare(money.checked, true)
            compare(percent.checked, false)
            compare(money.text, "₽")
            compare(percent.text, "%")
            type("12")
            mouseClick(percent)
            compare(input.isPercent, true)
            compare(percent.checked, true)
            compare(money.checked, false)
            compare(input.cash, "12")
            mouseClick(percent)
            compare(input.isPercent, true)
            compare(percent.checked, true)
            mouseClick(money)
            compare(input.isPercent, false)
            compare(money.checked, true)
            compare(percent.checked, false)
            // The host's own change moves the dots too.
            input.isPercent = true
            compare(percent.checked, true)
        }

        function test_switchLayout() {
            const input = createInput({})
            const row = findChild(input, "discount_numpad.unit_switch")
            compare(row.visible, true)
            compare(row.y, 36)
            compare(row.height, 28)
            compare(row.x, input.width - row.width - 16)
            const money = findChild(input, "discount_numpad.money_mode")
            compare(money.mirror, true)
            compare(money.autoExclusive, false)
            compare(money.spacing, 4)
            compare(money.font.pixelSize, 14)
            compare(money.height, 28)
            const valueRow = findValueLabel(input).parent
            compare(valueRow.width, input.width - 40 - (row.width + 12))
            compare(valueRow.children[1].visible, false)
        }

        function test_onlyPrice_data() {
            return [
                { tag: "money", percent: false, unit: "₽" },
                { tag: "percent", percent: true, unit: "%" }
            ]
        }

        function test_onlyPrice(data) {
            const input = createInput({ isOnlyPriceInput: true, isPercent: data.percent, cash: "12,5" })
            compare(findChild(input, "discount_numpad.unit_switch").visible, false)
            const value = findValueLabel(input)
            const row = value.parent
            const unit = row.children[1]
            compare(row.width, input.width - 40)
            compare(unit.visible, true)
            compare(unit.text, data.unit)
            verify(Qt.colorEqual(unit.color, Theme.colorTextDisable))
            compare(value.width, row.width - unit.width - 6)
            tryCompare(unit, "x", value.width + 6)
        }

        function test_footer_data() {
            return [
                { tag: "free price with caption", type: "free_price", text: "Минимум", height: 96, footer: true },
                { tag: "free price without caption", type: "free_price", text: "", height: 80, footer: false },
                { tag: "other type with caption", type: "discount", text: "Минимум", height: 80, footer: false },
                { tag: "no type", type: "", text: "", height: 80, footer: false }
            ]
        }

        function test_footer(data) {
            const input = createInput({ type: data.type, footerText: data.text, footerPrice: 123456 })
            compare(input.height, data.height)
            let footer = null
            for (let i = 0; i < input.children.length; ++i)
                if (input.children[i].y === 68)
                    footer = input.children[i]
            verify(footer)
            compare(footer.visible, data.footer)
            if (data.footer) {
                compare(footer.children[0].text, "Минимум:")
                verify(Qt.colorEqual(footer.children[0].color, Theme.colorTextDisable))
                compare(footer.children[1].text, "1 234,56 ₽")
                verify(Qt.colorEqual(footer.children[1].color, Theme.colorRed))
            }
        }

        function test_panelLook() {
            const input = createInput({})
            compare(input.width, _slot.width)
            compare(input.radius, 8)
            verify(Qt.colorEqual(input.color, Theme.colorBackgroundPrimary))
        }
    }
}
