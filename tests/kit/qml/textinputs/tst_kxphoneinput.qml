import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 600
    height: 600

    readonly property var countries: [
        { country: "Россия", code: "+7", flag: "ru.svg" },
        { country: "Армения", code: "+374", flag: "am.svg" },
        { country: "Беларусь", code: "+375", flag: "by.svg" },
        { country: "Узбекистан", code: "+998", flag: "uz.svg" }
    ]
    readonly property string flags: "qrc:/kx3uikit/icons/flags/"

    Component {
        id: _phoneComponent
        KXPhoneInput {
            x: 20
            y: 20
        }
    }

    TextInput {
        id: _clipboardSource
        x: 500
        y: 500
        width: 50
        height: 20
    }

    TestCase {
        name: "KXPhoneInput"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function createPhone(model) {
            const phone = createTemporaryObject(_phoneComponent, _root,
                                                { model: model === undefined ? _root.countries : model })
            verify(phone)
            return phone
        }

        function row(phone) {
            return findChild(phone, "kxphoneinput.country_list").currentIndex
        }

        function typeDigits(phone, digits) {
            phone.textField.forceActiveFocus()
            phone.textField.cursorPosition = phone.text.length
            for (const ch of digits)
                keyClick(ch)
        }

        // Copies text to the clipboard and pastes it with the paste key over the field's range
        // from..to (both at the end of the text when left out).
        function paste(phone, text, from, to) {
            _clipboardSource.text = text
            _clipboardSource.selectAll()
            _clipboardSource.copy()
            phone.textField.forceActiveFocus()
            const end = phone.text.length
            phone.textField.select(from === undefined ? end : from, to === undefined ? end : to)
            keySequence(StandardKey.Paste)
        }

        function test_defaults() {
            const phone = createPhone()
            compare(phone.text, "+7")
            compare(phone.currentFlag, _root.flags + "ru.svg")
            compare(row(phone), 0)
            compare(phone.headerText, "Телефон")
            compare(phone.textField.leftPadding, 60)
            compare(phone.textField.font.letterSpacing, 1.5)
            compare(phone.textField.inputMethodHints & Qt.ImhDigitsOnly, Qt.ImhDigitsOnly)
            compare(phone.afterIcon, "qrc:/kx3uikit/icons/exit-white.svg")
        }

        // Digits typed one by one into a cleared field, pasted there, or the whole text set
        // from code: each gives the text and country of its row.
        function test_formatting_data() {
            return [
                { tag: "cleared", how: "type", input: "", text: "+", row: 0, flag: "ru.svg" },
                { tag: "8", how: "type", input: "8", text: "+7", row: 0, flag: "ru.svg" },
                { tag: "7", how: "type", input: "7", text: "+7", row: 0, flag: "ru.svg" },
                { tag: "9", how: "type", input: "9", text: "+7(9", row: 0, flag: "ru.svg" },
                { tag: "ten digits", how: "type", input: "9161234567", text: "+7(916)123-45-67", row: 0, flag: "ru.svg" },
                { tag: "leading 8", how: "type", input: "89161234567", text: "+7(916)123-45-67", row: 0, flag: "ru.svg" },
                { tag: "leading 7", how: "type", input: "79161234567", text: "+7(916)123-45-67", row: 0, flag: "ru.svg" },
                { tag: "partial", how: "type", input: "791612", text: "+7(916)12", row: 0, flag: "ru.svg" },
                { tag: "374", how: "type", input: "374", text: "+374", row: 1, flag: "am.svg" },
                { tag: "Armenia full", how: "type", input: "374291234567", text: "+374(29)123-45-67", row: 1, flag: "am.svg" },
                { tag: "Armenia partial", how: "type", input: "37429123456", text: "+374(29)123-45-6", row: 1, flag: "am.svg" },
                { tag: "Belarus", how: "type", input: "375291234567", text: "+375(29)123-45-67", row: 2, flag: "by.svg" },
                { tag: "other 37 prefix", how: "type", input: "3761234", text: "+376(12)34", row: 0, flag: "ru.svg" },
                { tag: "998 on row 0", how: "type", input: "998", text: "+7(998", row: 0, flag: "ru.svg" },
                { tag: "typed past capacity", how: "type", input: "1234567890123", text: "+1(234)567-89-01", row: 0, flag: "ru.svg" },
                { tag: "three-digit past capacity", how: "type", input: "37529123456789", text: "+375(29)123-45-67", row: 2, flag: "by.svg" },
                { tag: "paste digits", how: "paste", input: "89161234567", text: "+7(916)123-45-67", row: 0, flag: "ru.svg" },
                { tag: "paste formatted", how: "paste", input: "375(29)123-45-67", text: "+375(29)123-45-67", row: 2, flag: "by.svg" },
                { tag: "code, spaces", how: "code", input: "+7 (916) 123-45-67", text: "+7(916)123-45-67", row: 0, flag: "ru.svg" },
                { tag: "code, digits", how: "code", input: "79161234567", text: "+7(916)123-45-67", row: 0, flag: "ru.svg" },
                { tag: "code, leading 8", how: "code", input: "8 916 123 45 67", text: "+7(916)123-45-67", row: 0, flag: "ru.svg" },
                { tag: "code, Belarus with spaces", how: "code", input: "+375 (29) 123-45-67", text: "+375(29)123-45-67", row: 2, flag: "by.svg" },
                { tag: "code, over-long", how: "code", input: "+7916123456789", text: "+7(916)123-45-67", row: 0, flag: "ru.svg" },
                { tag: "code, letters", how: "code", input: "tel: 9161234567", text: "+7(916)123-45-67", row: 0, flag: "ru.svg" },
                { tag: "code, empty", how: "code", input: "", text: "+", row: 0, flag: "ru.svg" }
            ]
        }

        function test_formatting(data) {
            const phone = createPhone()
            if (data.how === "code") {
                phone.text = data.input
            } else {
                phone.reset()
                compare(phone.text, "+")
                if (data.how === "type")
                    typeDigits(phone, data.input)
                else
                    paste(phone, data.input)
            }
            compare(phone.text, data.text)
            compare(row(phone), data.row)
            compare(phone.currentFlag, _root.flags + data.flag)
            compare(phone.textField.cursorPosition, phone.text.length)
        }

        // A number pasted into the empty field, into the opening "+7" or over a selection: the
        // limit is judged on the rewritten text, and a whole number takes the field's place.
        function test_pasteNumber_data() {
            const full = "+7(916)123-45-67"
            return [
                { tag: "spaces into +7", start: "+7", input: "+7 (916) 123-45-67", text: full, row: 0 },
                { tag: "spaces into empty", start: "", input: "+7 (916) 123-45-67", text: full, row: 0 },
                { tag: "national 8 into +7", start: "+7", input: "89161234567", text: full, row: 0 },
                { tag: "+7 digits into +7", start: "+7", input: "+79161234567", text: full, row: 0 },
                { tag: "national 7 into +7", start: "+7", input: "79161234567", text: full, row: 0 },
                { tag: "8 with brackets into empty", start: "", input: "8 (916) 123-45-67", text: full, row: 0 },
                { tag: "8 with spaces into +7", start: "+7", input: "8 916 123 45 67", text: full, row: 0 },
                { tag: "wide spacing into +7", start: "+7", input: "  +7  (916)  123 - 45 - 67  ", text: full, row: 0 },
                { tag: "dots into +7", start: "+7", input: "8.916.123.45.67", text: full, row: 0 },
                { tag: "national part after +7", start: "+7", input: " (916) 123-45-67", text: full, row: 0 },
                { tag: "national part into +7(9", start: "+7(9", input: "16) 123-45-67", text: full, row: 0 },
                { tag: "Belarus into +7", start: "+7", input: "+375 (29) 123-45-67", text: "+375(29)123-45-67", row: 2 },
                { tag: "Armenia into empty", start: "", input: "+374 29 123 45 67", text: "+374(29)123-45-67", row: 1 },
                { tag: "over the whole text", start: "+375(29)123-45-67", from: 0, input: "8 (916) 123-45-67", text: full, row: 0 },
                { tag: "over the national part", start: "+7(999)765-43-21", from: 2, input: "89161234567", text: full, row: 0 },
                { tag: "over the area code", start: "+7(999)123-45-67", from: 3, to: 6, input: "916", text: full, row: 0, cursor: 6 },
                { tag: "+7 with spaces over the middle", start: "+375(29)123-45-67", from: 5, to: 9, input: "+7 916 123 45 67", text: full, row: 0 }
            ]
        }

        function test_pasteNumber(data) {
            const phone = createPhone()
            phone.text = data.start
            paste(phone, data.input, data.from, data.to)
            compare(phone.text, data.text)
            compare(row(phone), data.row)
            verify(phone.isValid())
            // The caret ends the text after a rewrite; a paste needing none leaves it after the paste.
            compare(phone.textField.cursorPosition, data.cursor === undefined ? phone.text.length : data.cursor)
        }

        // A paste whose digits the grouping cannot hold in 17 characters is refused.
        function test_pasteRefused_data() {
            return [
                { tag: "too many digits after +7(916)123", start: "+7(916)123", input: "4567 8901" },
                { tag: "digits into a full number", start: "+375(29)123-45-67", input: "45 67" },
                { tag: "over-long number", start: "+7", input: "+7 916 123 45 67 890" }
            ]
        }

        function test_pasteRefused(data) {
            const phone = createPhone()
            phone.text = data.start
            const before = phone.text
            paste(phone, data.input)
            compare(phone.text, before)
        }

        function test_editing_data() {
            return [
                { tag: "separator (", start: "+7(916)123-45-67", cursor: 3, text: "+7(916)123-45-67" },
                { tag: "separator )", start: "+7(916)123-45-67", cursor: 7, text: "+7(916)123-45-67" },
                { tag: "separator -", start: "+7(916)123-45-67", cursor: 11, text: "+7(916)123-45-67" },
                { tag: "leading +", start: "+7(916)123-45-67", cursor: 1, text: "+7(916)123-45-67" },
                { tag: "digit in the middle", start: "+7(916)123-45-67", cursor: 5, text: "+7(961)234-56-7" },
                { tag: "back from +375(29 to +3", start: "+375(29", cursor: -4, text: "+3" }
            ]
        }

        function test_editing(data) {
            const phone = createPhone()
            phone.text = data.start
            phone.textField.forceActiveFocus()
            if (data.cursor >= 0) {
                phone.textField.cursorPosition = data.cursor
                keyClick(Qt.Key_Backspace)
            } else {
                phone.textField.cursorPosition = phone.text.length
                for (let i = 0; i < -data.cursor; ++i)
                    keyClick(Qt.Key_Backspace)
            }
            compare(phone.text, data.text)
            if (data.tag.startsWith("back")) {
                compare(row(phone), 0)
                compare(phone.currentFlag, _root.flags + "ru.svg")
            }
        }

        function test_typingPastLimit_data() {
            return [
                // Seventeen characters: a further digit is refused.
                { tag: "three-digit code full", start: "+375(29)123-45-67", cursor: 6, key: "5", text: "+375(29)123-45-67" },
                // Sixteen characters: the digit goes in and the last one drops off the grouping.
                { tag: "one-digit code full", start: "+7(916)123-45-67", cursor: 4, key: "0", text: "+7(901)612-34-56" }
            ]
        }

        function test_typingPastLimit(data) {
            const phone = createPhone()
            phone.text = data.start
            phone.textField.forceActiveFocus()
            phone.textField.cursorPosition = data.cursor
            keyClick(data.key)
            compare(phone.text, data.text)
        }

        function test_validAndClear_data() {
            return [
                { tag: "one-digit full", text: "+7(916)123-45-67", valid: true, clear: "+79161234567" },
                { tag: "Armenia 16", text: "+374(29)123-45-6", valid: true, clear: "+37429123456" },
                { tag: "Belarus 17", text: "+375(29)123-45-67", valid: true, clear: "+375291234567" },
                { tag: "one short", text: "+7(916)123-45-6", valid: false, clear: "+7916123456" },
                { tag: "default", text: "+7", valid: false, clear: "+7" }
            ]
        }

        function test_validAndClear(data) {
            const phone = createPhone()
            phone.text = data.text
            compare(phone.text, data.text)
            compare(phone.isValid(), data.valid)
            compare(phone.clearPhone(), data.clear)
        }

        function test_clearIcon() {
            const phone = createPhone()
            phone.text = "+375291234567"
            compare(row(phone), 2)
            const slot = findChild(phone, "kxtextinput.after_slot")
            verify(slot.item.visible)
            mouseClick(slot, 5, 5)
            compare(phone.text, "+")
            compare(row(phone), 0)
            compare(phone.currentFlag, _root.flags + "ru.svg")
            verify(slot.item.visible, "the icon stays while the field shows +")
        }

        function test_chooseCountry_data() {
            return [
                { tag: "Russia", row: 0, text: "+7", flag: "ru.svg" },
                { tag: "Armenia", row: 1, text: "+374", flag: "am.svg" },
                { tag: "Belarus", row: 2, text: "+375", flag: "by.svg" },
                { tag: "Uzbekistan", row: 3, text: "+9(98", flag: "uz.svg" }
            ]
        }

        function test_chooseCountry(data) {
            const phone = createPhone()
            phone.text = "+79161234567"
            const selector = findChild(phone, "kxphoneinput.country_selector")
            verify(selector)
            mouseClick(selector)
            const list = findChild(phone, "kxphoneinput.country_list")
            tryCompare(list, "visible", true)
            compare(list.width, phone.width)
            waitForRendering(list)
            const item = list.itemAtIndex(data.row)
            verify(item)
            verify(Qt.colorEqual(list.itemAtIndex(0).background.color, Theme.colorBrand))
            mouseClick(item)
            compare(phone.text, data.text)
            compare(row(phone), data.row)
            compare(phone.currentFlag, _root.flags + data.flag)
            tryCompare(list, "visible", false)
            verify(Qt.colorEqual(item.background.color, Theme.colorBrand))
            if (data.row > 0)
                verify(Qt.colorEqual(list.itemAtIndex(0).background.color, "transparent"))
        }

        function test_laterRowKeepsEightAndNine() {
            const phone = createPhone()
            mouseClick(findChild(phone, "kxphoneinput.country_selector"))
            const list = findChild(phone, "kxphoneinput.country_list")
            tryCompare(list, "visible", true)
            waitForRendering(list)
            mouseClick(list.itemAtIndex(3))
            compare(row(phone), 3)
            phone.reset()
            typeDigits(phone, "8916")
            compare(phone.text, "+8(916")
            compare(row(phone), 3)
        }

        function test_pressOutsideClosesWithoutChoice() {
            const phone = createPhone()
            mouseClick(findChild(phone, "kxphoneinput.country_selector"))
            const list = findChild(phone, "kxphoneinput.country_list")
            tryCompare(list, "visible", true)
            mouseClick(_root, 580, 580)
            tryCompare(list, "visible", false)
            compare(phone.text, "+7")
            compare(row(phone), 0)
        }

        function test_emptyModel() {
            const phone = createPhone([])
            compare(row(phone), -1)
            phone.reset()
            typeDigits(phone, "89161234567")
            compare(phone.text, "+8(916)123-45-67")
        }

        function test_shortModel_data() {
            return [
                { tag: "one row, 375", rows: 1, input: "375291234567", text: "+375(29)123-45-67", row: 0, flag: "ru.svg" },
                { tag: "one row, 374", rows: 1, input: "37429", text: "+374(29", row: 0, flag: "ru.svg" },
                { tag: "two rows, 374", rows: 2, input: "37429", text: "+374(29", row: 1, flag: "am.svg" },
                { tag: "two rows, 375", rows: 2, input: "375291234567", text: "+375(29)123-45-67", row: 0, flag: "ru.svg" }
            ]
        }

        function test_shortModel(data) {
            failOnWarning(/.*/)
            const phone = createPhone(_root.countries.slice(0, data.rows))
            phone.text = data.input
            compare(phone.text, data.text)
            compare(row(phone), data.row)
            compare(phone.currentFlag, _root.flags + data.flag)
        }

        // Null rows of the host's list show nothing and count as missing countries.
        function test_nullRows_data() {
            const c = _root.countries
            return [
                { tag: "Armenia null", model: [c[0], null, c[2], c[3]], input: "37429", text: "+374(29", row: 0, flag: "ru.svg", pick: 3 },
                { tag: "Belarus null", model: [c[0], c[1], null], input: "375291234567", text: "+375(29)123-45-67", row: 0, flag: "ru.svg", pick: 1 },
                { tag: "Russia null", model: [null, c[1], c[2]], input: "+374291234567", text: "+374(29)123-45-67", row: 1, flag: "am.svg", pick: 2 },
                { tag: "Russia null, deleting back", model: [null, c[1], c[2]], input: "+3742", back: 5, text: "+", row: 1, flag: "am.svg", pick: 2 }
            ]
        }

        function test_nullRows(data) {
            failOnWarning(/.*/)
            const phone = createPhone(data.model)
            phone.text = data.input
            if (data.back) {
                phone.textField.forceActiveFocus()
                phone.textField.cursorPosition = phone.text.length
                for (let i = 0; i < data.back; ++i)
                    keyClick(Qt.Key_Backspace)
            }
            compare(phone.text, data.text)
            compare(row(phone), data.row)
            compare(phone.currentFlag, _root.flags + data.flag)

            mouseClick(findChild(phone, "kxphoneinput.country_selector"))
            const list = findChild(phone, "kxphoneinput.country_list")
            tryCompare(list, "visible", true)
            waitForRendering(list)
            for (let i = 0; i < data.model.length; ++i) {
                const item = list.itemAtIndex(i)
                verify(item)
                compare(item.visible, data.model[i] !== null, "row " + i)
                if (data.model[i])
                    compare(item.text, data.model[i].country + " " + data.model[i].code)
            }
            mouseClick(list.itemAtIndex(data.pick))
            compare(row(phone), data.pick)
            compare(phone.currentFlag, _root.flags + data.model[data.pick].flag)
        }

        function test_userEditStillClearsError() {
            const phone = createPhone()
            phone.isError = true
            phone.text = "+7916"
            verify(phone.isError, "a rewrite is not a user edit")
            typeDigits(phone, "1")
            verify(!phone.isError)
        }
    }
}
