import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 400
    height: 400

    Component {
        id: _avatarComponent
        WaiterAvatar {
            firstname: ""
            lastname: ""
        }
    }

    TestCase {
        name: "WaiterAvatar"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function test_initialsAndColour_data() {
            return [
                { tag: "both names", first: "A", last: "B", text: "AB", colour: "#F36E0E" },
                { tag: "first name only", first: "Ab", last: "", text: "Ab", colour: "#009CF3" },
                { tag: "no names", first: "", last: "", text: "", colour: "#64CC64" },
                { tag: "last name only", first: "", last: "Петров", text: "Петров",
                  colour: ["#009CF3", "#F36E0E", "#64CC64"][(32 + [..."Петров"].reduce((s, c) => s + c.charCodeAt(0), 0)) % 3] },
                { tag: "lower case", first: "иван", last: "петров", text: "ИП",
                  colour: ["#009CF3", "#F36E0E", "#64CC64"][[..."иван петров"].reduce((s, c) => s + c.charCodeAt(0), 0) % 3] },
                { tag: "markup as text", first: "<b>", last: "", text: "<b>", colour: "#009CF3" }
            ]
        }

        function test_initialsAndColour(data) {
            const avatar = createTemporaryObject(_avatarComponent, _root, { firstname: data.first, lastname: data.last })
            const label = avatar.children[0]
            compare(label.text, data.text)
            compare(label.textFormat, Text.PlainText)
            verify(Qt.colorEqual(avatar.color, data.colour), avatar.color + " instead of " + data.colour)
            verify(Qt.colorEqual(label.color, Theme.colorTextButton))
        }

        function test_followsTheNames() {
            const avatar = createTemporaryObject(_avatarComponent, _root, { firstname: "A", lastname: "B" })
            avatar.lastname = "C"
            compare(avatar.children[0].text, "AC")
            verify(Qt.colorEqual(avatar.color, "#64CC64"))
        }

        function test_size() {
            const avatar = createTemporaryObject(_avatarComponent, _root, { firstname: "A", lastname: "B" })
            compare(avatar.width, 40)
            compare(avatar.height, 40)
            compare(avatar.radius, 20)
            compare(avatar.fontSize, 18)
            const label = avatar.children[0]
            compare(label.font.pixelSize, 18)
            compare(label.width, 40)
            compare(label.horizontalAlignment, Text.AlignHCenter)
            compare(label.verticalAlignment, Text.AlignVCenter)
            avatar.fontSize = 12
            compare(label.font.pixelSize, 12)
        }
    }
}
