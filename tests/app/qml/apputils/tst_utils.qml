import QtQuick
import QtTest
import kx3App
import kx3UiKit

TestCase {
    name: "Utils"

    function test_formatMoney_data() {
        return [
            { tag: "zero", money: 0, text: "0,00" },
            { tag: "five", money: 5, text: "0,05" },
            { tag: "99", money: 99, text: "0,99" },
            { tag: "100", money: 100, text: "1,00" },
            { tag: "1005", money: 1005, text: "10,05" },
            { tag: "thousands", money: 123456, text: "1 234,56" },
            { tag: "millions", money: 100000000, text: "1 000 000,00" },
            { tag: "below a thousand units", money: 99999, text: "999,99" },
            { tag: "negative", money: -150, text: "-1,50" },
            { tag: "negative minor only", money: -5, text: "-0,05" },
            { tag: "negative thousands", money: -123456, text: "-1 234,56" },
            { tag: "negative zero", money: -0, text: "0,00" },
            { tag: "2^53", money: 9007199254740992, text: "90 071 992 547 409,92" },
            { tag: "int32 min", money: -2147483648, text: "-21 474 836,48" },
            { tag: "undefined", money: undefined, text: "0,00" },
            { tag: "NaN", money: NaN, text: "0,00" },
            { tag: "null", money: null, text: "0,00" },
            { tag: "fraction rounds", money: 12345.6, text: "123,46" },
        ]
    }

    function test_formatMoney(data) {
        compare(Utils.formatMoney(data.money), data.text)
    }

    function test_fractionalCount() {
        compare(Utils.fractionalCount, 2)
    }

    // The kit's formatter gives the same text for every whole amount up to 2^53.
    function test_sameAsKit_data() {
        return [0, 7, 99, 1000, 123456, -150, 2147483647, -2147483647, 1000000,
                -2147483648, 2147483648, -2147483649, 9007199254740992, -9007199254740992].map(
                    m => ({ tag: String(m), money: m }))
    }

    function test_sameAsKit(data) {
        compare(Utils.formatMoney(data.money), MoneyFormatter.formatMoney(data.money))
    }
}
