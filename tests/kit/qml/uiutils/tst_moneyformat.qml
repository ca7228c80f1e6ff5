import QtQuick
import QtTest
import kx3UiKit

TestCase {
    name: "FormatMoney"

    function test_formatMoney_data() {
        return [
            { tag: "zero", value: 0, text: "0,00" },
            { tag: "one cent", value: 1, text: "0,01" },
            { tag: "minus one cent", value: -1, text: "-0,01" },
            { tag: "seven cents", value: 7, text: "0,07" },
            { tag: "minus seven cents", value: -7, text: "-0,07" },
            { tag: "ten cents", value: 10, text: "0,10" },
            { tag: "one unit", value: 100, text: "1,00" },
            { tag: "minus one fifty", value: -150, text: "-1,50" },
            { tag: "two digits", value: 1000, text: "10,00" },
            { tag: "three digits", value: 99999, text: "999,99" },
            { tag: "minus three digits", value: -99999, text: "-999,99" },
            { tag: "first group", value: 100000, text: "1 000,00" },
            { tag: "minus first group", value: -100000, text: "-1 000,00" },
            { tag: "grouped with cents", value: 123456, text: "1 234,56" },
            { tag: "five digits", value: 9999999, text: "99 999,99" },
            { tag: "six digits", value: 99999999, text: "999 999,99" },
            { tag: "second group", value: 100000000, text: "1 000 000,00" },
            { tag: "int max", value: 2147483647, text: "21 474 836,47" },
            { tag: "int min", value: -2147483648, text: "-21 474 836,48" },
            { tag: "int min plus one", value: -2147483647, text: "-21 474 836,47" },
            // Amounts past the 32-bit range keep their value.
            { tag: "2^31", value: 2147483648, text: "21 474 836,48" },
            { tag: "int min minus one", value: -2147483649, text: "-21 474 836,49" },
            { tag: "2^32", value: 4294967296, text: "42 949 672,96" },
            { tag: "2^53", value: 9007199254740992, text: "90 071 992 547 409,92" },
            { tag: "minus 2^53", value: -9007199254740992, text: "-90 071 992 547 409,92" }
        ]
    }

    function test_formatMoney(data) {
        compare(MoneyFormatter.formatMoney(data.value), data.text, "native formatter")
        compare(UiUtils.formatMoney(data.value), data.text, "UiUtils.formatMoney")
    }

    function test_groupSeparatorIsPlainSpace() {
        const text = MoneyFormatter.formatMoney(100000000)
        compare(text.charCodeAt(1), 0x20)
        compare(text.charCodeAt(5), 0x20)
    }
}
