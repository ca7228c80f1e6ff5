import QtQuick
import QtTest
import kx3UiKit

TestCase {
    name: "LanguageKeyboard"

    function test_languages() {
        compare(LanguageKeyboard.availbaleCodes.length, 2)
        compare(LanguageKeyboard.availbaleCodes[0].title, "Русский")
        compare(LanguageKeyboard.availbaleCodes[0].code, "ru-RU")
        compare(LanguageKeyboard.availbaleCodes[1].title, "English")
        compare(LanguageKeyboard.availbaleCodes[1].code, "en-US")
        compare(LanguageKeyboard.defaultCode, "ru-RU")
        for (const entry of LanguageKeyboard.availbaleCodes)
            verify(LanguageKeyboard.keyboards[entry.code] !== undefined, entry.code + " has a layout")
        verify(LanguageKeyboard.availbaleCodes.every(entry => entry.code !== "dig"))
    }

    function test_rows_data() {
        return [
            { tag: "dig", code: "dig", counts: [10, 11, 9] },
            { tag: "ru-RU", code: "ru-RU", counts: [12, 12, 9] },
            { tag: "en-US", code: "en-US", counts: [10, 10, 7] }
        ]
    }

    function test_rows(data) {
        const rows = LanguageKeyboard.keyboards[data.code]
        compare(rows.length, 3)
        compare(rows.map(row => row.length), data.counts)
        for (const row of rows)
            verify(row.every(key => typeof key === "string" && key.length === 1), row.join(""))
    }

    function test_keys() {
        const dig = LanguageKeyboard.keyboards["dig"]
        compare(dig[0].join(""), "1234567890")
        compare(dig[1][0], "\u0040")
        compare(dig[1].join(""), "@#|_&-+()/~")
        compare(dig[2][dig[2].length - 1], "%")
        compare(dig[2][1], "\u0022")
        compare(dig[2][2], "\u0027")
        compare(dig[2].join(""), "*\"':;!?=%")

        const ru = LanguageKeyboard.keyboards["ru-RU"]
        compare(ru[0].join(""), "ЙЦУКЕНГШЩЗХЪ")
        compare(ru[1].join(""), "ФЫВАПРОЛДЖЭ\\")
        compare(ru[1][3].charCodeAt(0), 0x0410)
        compare(ru[1][11], "\u005C")
        compare(ru[2].join(""), "ЯЧСМИТЬБЮ")
        for (const key of ru[0].concat(ru[1].slice(0, 11), ru[2]))
            verify(key.charCodeAt(0) >= 0x0410 && key.charCodeAt(0) <= 0x042F, key)

        const en = LanguageKeyboard.keyboards["en-US"]
        compare(en[0].join(""), "qwertyuiop")
        compare(en[1].join(""), "asdfghjkl\\")
        compare(en[2].join(""), "zxcvbnm")
    }

    function test_numpads() {
        const rows = LanguageKeyboard.numpads
        compare(rows.map(row => row.length), [4, 3, 3, 3])
        compare(rows.map(row => row.join("")), ["123-", "456", "789", ",0."])
    }

    function test_onlyTheDefaultIsWritable_data() {
        return [
            { tag: "availbaleCodes", member: "availbaleCodes" },
            { tag: "keyboards", member: "keyboards" },
            { tag: "numpads", member: "numpads" }
        ]
    }

    function test_onlyTheDefaultIsWritable(data) {
        const before = JSON.stringify(LanguageKeyboard[data.member])
        let refused = false
        try {
            LanguageKeyboard[data.member] = []
        } catch (e) {
            refused = true
        }
        verify(refused)
        compare(JSON.stringify(LanguageKeyboard[data.member]), before)
        LanguageKeyboard.defaultCode = "en-US"
        compare(LanguageKeyboard.defaultCode, "en-US")
        LanguageKeyboard.defaultCode = "ru-RU"
    }
}
