import QtQuick
import QtQuick.Controls.Basic
import QtTest
import kx3UiKit
import "../kit_rendering/pixels.js" as Pixels

Rectangle {
    id: _root
    width: 800
    height: 400
    color: "#000000"

    // The GS1 group separator.
    readonly property string gs: "\x1D"

    Component {
        id: _badgeComponent
        MarkirovkaBadge {}
    }

    Component {
        id: _labelComponent
        MarkirovkaLabel {
            width: 700
        }
    }


    // What the label should draw, written with a numeric reference for every character.
    Component {
        id: _referenceComponent
        Label {
            property string shown

            function encode(part) {
                return [...part].map(c => "&#" + c.codePointAt(0) + ";").join("")
            }

            width: 700
            color: Theme.colorTextPrimary
            textFormat: Text.RichText
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            font.pixelSize: 14
            text: shown.split("{GS1}").map(encode).join("<span style='color:#64cc64;'>{GS1}</span>")
        }
    }

    TestCase {
        name: "Markirovka"
        when: windowShown

        readonly property string logo: "qrc:/kx3uikit/icons/chz-logo-white.svg"

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            Theme.theme = "dark"
            Theme.colorGreen = "#64CC64"
        }

        function test_badge_data() {
            return [
                { tag: "success", status: "success", chz: "Разрешено", oism: "M+", fill: Theme.colorGreen },
                { tag: "pending", status: "pending", chz: "Ожидает проверки", oism: "Ожидает проверки", fill: Theme.colorOrange },
                { tag: "error", status: "error", chz: "Ошибка", oism: "Ошибка", fill: Theme.colorRed },
                { tag: "blocked", status: "blocked", chz: "Запрещено", oism: "M-", fill: Theme.colorRed },
                { tag: "decision", status: "decision", chz: "unknown", oism: "M", fill: Theme.colorOrange },
                { tag: "cancel", status: "cancel", chz: "Отменена", oism: "Не проверено", fill: Theme.colorBackgroundLight },
                { tag: "empty", status: "", chz: "unknown", oism: "unknown", fill: Theme.colorRed },
                { tag: "unlisted", status: "SUCCESS", chz: "unknown", oism: "unknown", fill: Theme.colorRed },
                { tag: "object key", status: "toString", chz: "unknown", oism: "unknown", fill: Theme.colorRed }
            ]
        }

        function test_badge(data) {
            const badge = createTemporaryObject(_badgeComponent, _root, { status: data.status })
            compare(badge.size, "s")
            compare(badge.height, 16)
            compare(badge.chzText(), data.chz)
            compare(badge.oismText(), data.oism)
            compare(badge.text, data.chz)
            compare(badge.beforeIcon, logo)
            verify(Qt.colorEqual(badge.color, data.fill), "fill " + badge.color)
            verify(Qt.colorEqual(badge.textColor, Theme.colorTextButton))
            tryVerify(() => Pixels.near(grabImage(badge).pixel(badge.width - 3, 8), data.fill, 4), 2000,
                      "rendered fill " + Pixels.describe(grabImage(badge).pixel(badge.width - 3, 8)))
            const withLogo = badge.width
            badge.oism = true
            compare(badge.text, data.oism)
            compare(badge.beforeIcon, "")
            verify(Qt.colorEqual(badge.color, data.fill), "same type in both modes")
            if (data.chz === data.oism)
                tryCompare(badge, "width", withLogo - 12 - 4)
        }

        function test_beforeText() {
            const badge = createTemporaryObject(_badgeComponent, _root, { status: "blocked", beforeText: "Код: " })
            compare(badge.text, "Код: Запрещено")
            badge.oism = true
            compare(badge.text, "Код: M-")
            badge.status = "success"
            compare(badge.text, "Код: M+")
            verify(Qt.colorEqual(badge.color, Theme.colorGreen))
        }

        function test_logoRendered() {
            const badge = createTemporaryObject(_badgeComponent, _root, { status: "success" })
            const icon = badge.children[0].children[0]
            compare(icon.width, 12)
            tryCompare(icon.item.children[0], "status", Image.Ready)
        }

        function test_labelText_data() {
            return [
                { tag: "plain", code: "0104600439931256", shown: "0104600439931256", marks: 0 },
                { tag: "two separators", code: "01046004399312562" + _root.gs + "1ABC" + _root.gs + "93xyz",
                  shown: "01046004399312562{GS1}1ABC{GS1}93xyz", marks: 2 },
                { tag: "markup characters", code: "<b>a&b</b>" + _root.gs + "9", shown: "<b>a&b</b>{GS1}9", marks: 1 },
                { tag: "an entity stays literal", code: "x&lt;y", shown: "x&lt;y", marks: 0 },
                { tag: "quotes", code: "a'b\"c", shown: "a'b\"c", marks: 0 },
                { tag: "empty", code: "", shown: "", marks: 0 }
            ]
        }

        function test_labelText(data) {
            const label = createTemporaryObject(_labelComponent, _root, { markcode: data.code })
            compare(label.textFormat, Text.RichText)
            compare(label.wrapMode, Text.WrapAtWordBoundaryOrAnywhere)
            compare(label.font.pixelSize, 14)
            verify(Qt.colorEqual(label.color, Theme.colorTextPrimary))
            compare(label.text.split("{GS1}").length - 1, data.marks)
            compare(label.text.split("<span style='color:#64cc64;'>{GS1}</span>").length - 1, data.marks)
            // What is drawn has the width of the plain characters: nothing in the code is markup.
            const reference = createTemporaryObject(_referenceComponent, _root, { shown: data.shown, y: 100 })
            compare(label.contentHeight, reference.contentHeight)
            tryVerify(() => grabImage(label).equals(grabImage(reference)), 2000, "drawn as the plain characters")
        }

        function countGreen(image) {
            let count = 0
            for (let y = 0; y < image.height; ++y) {
                for (let x = 0; x < image.width; ++x) {
                    if (Pixels.near(image.pixel(x, y), "#64CC64", 40))
                        ++count
                }
            }
            return count
        }

        function test_separatorsDrawnGreen() {
            const label = createTemporaryObject(_labelComponent, _root, { markcode: "0104600" })
            let image = grabImage(label)
            compare(countGreen(image), 0)
            label.markcode = "0104600" + _root.gs + "21x"
            tryVerify(() => countGreen(grabImage(label)) > 10, 2000, "a green {GS1}")
        }

        function test_followsTheGreen() {
            const label = createTemporaryObject(_labelComponent, _root, { markcode: "a" + _root.gs + "b" })
            Theme.colorGreen = "#00ff00"
            verify(label.text.indexOf("color:#00ff00;") > 0, label.text)
            Theme.colorGreen = "#64CC64"
            verify(label.text.indexOf("color:#64cc64;") > 0, label.text)
        }

        function test_wrapsToTheWidth() {
            const label = createTemporaryObject(_labelComponent, _root, { markcode: "0".repeat(200) + _root.gs + "9" })
            const oneLine = label.contentHeight
            label.width = 150
            tryVerify(() => label.contentHeight > 3 * oneLine, 2000, "wrapped anywhere: " + label.contentHeight)
        }
    }
}
