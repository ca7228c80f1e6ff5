import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 800
    height: 600

    TextEdit {
        id: _richText
        width: 700
        textFormat: TextEdit.RichText
    }

    TestCase {
        name: "UiUtils"
        when: windowShown

        function test_getFullname_data() {
            return [
                { tag: "both", last: "Иванов", first: "Пётр", result: "Иванов П." },
                { tag: "last only", last: "Иванов", first: "", result: "Иванов" },
                { tag: "first only", last: "", first: "Пётр", result: "Пётр" },
                { tag: "none", last: "", first: "", result: "Гость" },
                { tag: "one-letter first", last: "Li", first: "x", result: "Li x." }
            ]
        }

        function test_getFullname(data) {
            compare(UiUtils.getFullname(data.last, data.first), data.result)
        }

        function test_signByUsername_data() {
            return [
                { tag: "both", first: "пётр", last: "иванов", result: "ПИ" },
                { tag: "first empty keeps last whole", first: "", last: "иванов", result: "иванов" },
                { tag: "last empty keeps first whole", first: "пётр", last: "", result: "пётр" },
                { tag: "both empty", first: "", last: "", result: "" },
                { tag: "latin", first: "john", last: "Smith", result: "JS" }
            ]
        }

        function test_signByUsername(data) {
            compare(UiUtils.signByUsername(data.first, data.last), data.result)
        }

        // A missing text or value gives the empty result, with no error and no warning.
        function test_missingValues_data() {
            return [
                { tag: "capitalize undefined", call: () => UiUtils.capitalize(undefined), result: "" },
                { tag: "capitalize null", call: () => UiUtils.capitalize(null), result: "" },
                { tag: "full name of nothing", call: () => UiUtils.getFullname(undefined, null), result: "Гость" },
                { tag: "full name without first name", call: () => UiUtils.getFullname("Иванов", undefined),
                  result: "Иванов" },
                { tag: "full name without last name", call: () => UiUtils.getFullname(null, "Пётр"),
                  result: "Пётр" },
                { tag: "initials of nothing", call: () => UiUtils.signByUsername(undefined, undefined), result: "" },
                { tag: "initials without last name", call: () => UiUtils.signByUsername("пётр", null),
                  result: "пётр" },
                { tag: "initials without first name", call: () => UiUtils.signByUsername(undefined, "иванов"),
                  result: "иванов" },
                { tag: "highlight undefined", call: () => UiUtils.syntaxHighlight(undefined), result: "" },
                { tag: "highlight a function", call: () => UiUtils.syntaxHighlight(() => 1), result: "" },
                { tag: "percentage of undefined", call: () => UiUtils.calculatePercentage(undefined, 5), result: 0 },
                { tag: "percentage of null part", call: () => UiUtils.calculatePercentage(200, null), result: 0 },
                { tag: "alpha of no colour", call: () => Qt.colorEqual(UiUtils.withAlpha(undefined, 0.5),
                                                                      "transparent"), result: true },
                { tag: "money of undefined", call: () => UiUtils.formatMoney(undefined), result: "" },
                { tag: "money of null", call: () => UiUtils.formatMoney(null), result: "" },
                { tag: "month of undefined", call: () => UiUtils.getMonthName(undefined), result: undefined },
                { tag: "callback without item", call: () => UiUtils.callback(undefined)(null, "ignored"),
                  result: undefined }
            ]
        }

        function test_missingValues(data) {
            failOnWarning(/.?/)
            compare(data.call(), data.result)
        }

        function test_capitalize_data() {
            return [
                { tag: "empty", text: "", result: "" },
                { tag: "one letter", text: "a", result: "A" },
                { tag: "keeps the rest", text: "hello World", result: "Hello World" },
                { tag: "rest stays lower", text: "hELLO", result: "HELLO" },
                { tag: "already upper", text: "Hello", result: "Hello" },
                { tag: "cyrillic", text: "январь", result: "Январь" },
                { tag: "digit first", text: "1st place", result: "1st place" }
            ]
        }

        function test_capitalize(data) {
            compare(UiUtils.capitalize(data.text), data.result)
        }

        function test_colorByText_data() {
            return [
                { tag: "abc sums to 294", text: "abc", result: "#009CF3" },
                { tag: "empty", text: "", result: "#009CF3" },
                { tag: "remainder one", text: "a", result: "#F36E0E" },
                { tag: "remainder two", text: "b", result: "#64CC64" },
                { tag: "cyrillic 1071", text: "Я", result: "#009CF3" },
                { tag: "number taken as text", text: 7, result: "#F36E0E" },
                { tag: "null taken as text", text: null, result: "#64CC64" }
            ]
        }

        function test_colorByText(data) {
            compare(UiUtils.colorByText(data.text), data.result)
        }

        function test_calculatePercentage_data() {
            return [
                { tag: "zero number", number: 0, part: 5, result: 0 },
                { tag: "quarter", number: 200, part: 50, result: 25 },
                { tag: "zero part", number: 50, part: 0, result: 0 },
                { tag: "above whole", number: 50, part: 75, result: 150 },
                { tag: "negative number", number: -200, part: 50, result: -25 },
                { tag: "fraction", number: 3, part: 1, result: 100 / 3 }
            ]
        }

        function test_calculatePercentage(data) {
            fuzzyCompare(UiUtils.calculatePercentage(data.number, data.part), data.result, 1e-9)
        }

        function test_calculatePercentageComparesZeroStrictly() {
            compare(UiUtils.calculatePercentage("0", 5), Infinity)
        }

        function test_withAlpha_data() {
            return [
                { tag: "text colour", color: "#FF0000", alpha: 0.5, r: 1, g: 0, b: 0 },
                { tag: "colour value", color: Qt.rgba(0.2, 0.4, 0.6, 1), alpha: 0.25, r: 0.2, g: 0.4, b: 0.6 },
                { tag: "replaces an alpha", color: "#80336699", alpha: 1, r: 0.2, g: 0.4, b: 0.6 },
                { tag: "transparent", color: "#009CF3", alpha: 0, r: 0, g: 0x9C / 255, b: 0xF3 / 255 }
            ]
        }

        function test_withAlpha(data) {
            const c = UiUtils.withAlpha(data.color, data.alpha)
            fuzzyCompare(c.r, data.r, 0.002)
            fuzzyCompare(c.g, data.g, 0.002)
            fuzzyCompare(c.b, data.b, 0.002)
            fuzzyCompare(c.a, data.alpha, 0.002)
        }

        function test_getMonthName_data() {
            const names = ["Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль", "Август",
                           "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"]
            let rows = names.map((name, index) => ({ tag: String(index), index: index, result: name }))
            rows.push({ tag: "below", index: -1, result: undefined })
            rows.push({ tag: "above", index: 12, result: undefined })
            rows.push({ tag: "fraction", index: 1.5, result: undefined })
            rows.push({ tag: "text", index: "length", result: undefined })
            return rows
        }

        function test_getMonthName(data) {
            compare(UiUtils.getMonthName(data.index), data.result)
        }

        function test_syntaxHighlight_data() {
            return [
                {
                    tag: "one key and a number",
                    json: { "a": 1 }, dark: true,
                    result: "{\n  <span style=\"color:#9cdcfe\">\"a\":</span> <span style=\"color:#b5cea8\">1</span>\n}"
                },
                {
                    tag: "nested, dark",
                    json: { "k": { "n": [-2.5, true, null, "s"] } }, dark: true,
                    result: "{\n  <span style=\"color:#9cdcfe\">\"k\":</span> {\n"
                            + "    <span style=\"color:#9cdcfe\">\"n\":</span> [\n"
                            + "      <span style=\"color:#b5cea8\">-2.5</span>,\n"
                            + "      <span style=\"color:#368cd6\">true</span>,\n"
                            + "      <span style=\"null\">null</span>,\n"
                            + "      <span style=\"color:#ce9178\">\"s\"</span>\n"
                            + "    ]\n  }\n}"
                },
                {
                    tag: "nested, light",
                    json: { "k": [false, 1e21, "v"] }, dark: false,
                    result: "{\n  <span style=\"color:#0499d4\">\"k\":</span> [\n"
                            + "    <span style=\"color:#0000ff\">false</span>,\n"
                            + "    <span style=\"color:#09869e\">1e+21</span>,\n"
                            + "    <span style=\"color:#d38c15\">\"v\"</span>\n  ]\n}"
                },
                {
                    tag: "text used unchanged, key with space before colon",
                    json: "{\"a\" : 0.5E-3,\"b\":\"x\\\"y\"}", dark: true,
                    result: "{<span style=\"color:#9cdcfe\">\"a\" :</span> <span style=\"color:#b5cea8\">0.5E-3</span>,"
                            + "<span style=\"color:#9cdcfe\">\"b\":</span><span style=\"color:#ce9178\">\"x\\\"y\"</span>}"
                },
                {
                    tag: "unicode escape in a string",
                    json: "[\"\\u0041b\"]", dark: true,
                    result: "[<span style=\"color:#ce9178\">\"\\u0041b\"</span>]"
                },
                {
                    tag: "markup inside a value is escaped",
                    json: { "html": "<b>&amp;</b>" }, dark: true,
                    result: "{\n  <span style=\"color:#9cdcfe\">\"html\":</span> "
                            + "<span style=\"color:#ce9178\">\"&lt;b&gt;&amp;amp;&lt;/b&gt;\"</span>\n}"
                },
                {
                    tag: "exactly at the limit is highlighted",
                    json: "1".repeat(4096), dark: true,
                    result: "<span style=\"color:#b5cea8\">" + "1".repeat(4096) + "</span>"
                },
                {
                    tag: "long text is cut and escaped, uncoloured",
                    json: "<a>&\"".repeat(1250), dark: true,
                    result: "&lt;a&gt;&amp;\"".repeat(819) + "&lt;"
                }
            ]
        }

        function test_syntaxHighlight(data) {
            compare(UiUtils.syntaxHighlight(data.json, data.dark), data.result)
        }

        function test_syntaxHighlightDefaultsToDark() {
            compare(UiUtils.syntaxHighlight([1]), "[\n  <span style=\"color:#b5cea8\">1</span>\n]")
        }

        function test_syntaxHighlightLongValueHasNoSpans() {
            let list = []
            for (let i = 0; i < 1000; ++i)
                list.push({ "key": i })
            const result = UiUtils.syntaxHighlight(list)
            compare(result.indexOf("<span"), -1)
            compare(result, JSON.stringify(list, undefined, 2).substring(0, 4096))
        }

        function test_syntaxHighlightShowsMarkupAsText() {
            _richText.text = UiUtils.syntaxHighlight({ "v": "<img src=x><i>not italic</i> &lt;" })
            const shown = _richText.getText(0, _richText.length)
            verify(shown.indexOf("\"<img src=x><i>not italic</i> &lt;\"") >= 0, shown)
        }
    }
}
