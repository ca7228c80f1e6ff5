import QtQuick
import QtTest
import kx3UiKit
import "../kit_rendering/pixels.js" as Pixels

Rectangle {
    id: _root
    width: 400
    height: 200
    color: "#000000"

    Component {
        id: _kegComponent
        KegLabel {
            quantity: 50
            usedQuantity: 0
        }
    }

    TestCase {
        name: "KegLabel"
        when: windowShown

        readonly property string grey: "#D9D9D9"
        readonly property string green: "#64CC64"
        readonly property string orange: "#F36E0E"
        readonly property string red: "#EC4D74"
        // Rows of the 16-pixel picture sampled at x 8: the body's top, its upper third, lower middle, bottom.
        readonly property var sampleRows: [4, 7, 10, 14]
        readonly property var pictures: ({
            "keg-empty": [grey, grey, grey, grey],
            "keg-full": [green, green, green, green],
            "keg-green": [grey, green, green, green],
            "keg-orange": [grey, grey, orange, orange],
            "keg-red": [grey, grey, grey, red]
        })

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            Theme.isEnabledEffects = false
        }

        function test_table_data() {
            return [
                { tag: "untouched", quantity: 50, used: 0, picture: "keg-full", text: "50" },
                { tag: "a drop drawn", quantity: 50, used: 0.001, picture: "keg-green", text: "49.999" },
                { tag: "just above 66", quantity: 100, used: 33.9, picture: "keg-green", text: "66.1" },
                { tag: "exactly 66", quantity: 100, used: 34, picture: "keg-orange", text: "66" },
                { tag: "just above 33", quantity: 100, used: 66.5, picture: "keg-orange", text: "33.5" },
                { tag: "exactly 33", quantity: 100, used: 67, picture: "keg-red", text: "33" },
                { tag: "long fraction", quantity: 1, used: 0.7, picture: "keg-red", text: "0.3" },
                { tag: "all drawn", quantity: 30, used: 30, picture: "keg-empty", text: "0" },
                { tag: "over-drawn", quantity: 10, used: 12, picture: "keg-empty", text: "-2" },
                { tag: "negative use", quantity: 10, used: -5, picture: "keg-empty", text: "15" },
                { tag: "no quantity", quantity: 0, used: 0, picture: "keg-empty", text: "0" },
                { tag: "no quantity, drawn", quantity: 0, used: 2.5, picture: "keg-empty", text: "-2.5" },
                { tag: "large", quantity: 1234567, used: 0, picture: "keg-full", text: "1.23457e+06" },
                { tag: "with the sign", quantity: 50, used: 12.5, measure: true, picture: "keg-green", text: "37.5 л" }
            ]
        }

        function test_table(data) {
            const keg = createTemporaryObject(_kegComponent, _root, {
                quantity: data.quantity, usedQuantity: data.used, showMeasurement: data.measure === true })
            const picture = keg.children[0]
            const label = keg.children[1]
            compare(picture.source, Qt.resolvedUrl("qrc:/kx3uikit/icons/" + data.picture + ".svg"))
            compare(label.text, data.text)
            tryCompare(picture, "status", Image.Ready)
            const expected = pictures[data.picture]
            for (let i = 0; i < sampleRows.length; ++i) {
                tryVerify(() => Pixels.near(grabImage(keg).pixel(8, sampleRows[i]), expected[i], 12), 2000,
                          data.picture + " row " + sampleRows[i] + ": "
                          + Pixels.describe(grabImage(keg).pixel(8, sampleRows[i])) + " instead of " + expected[i])
            }
        }

        function test_layout() {
            const keg = createTemporaryObject(_kegComponent, _root)
            const picture = keg.children[0]
            const label = keg.children[1]
            compare(keg.height, 16)
            compare(picture.width, 16)
            compare(picture.height, 16)
            compare(label.height, 16)
            tryCompare(label, "x", 21)
            compare(keg.width, 21 + label.width)
            compare(label.font.bold, true)
            compare(label.font.pixelSize, 14)
            verify(Qt.colorEqual(label.color, Theme.colorTextPrimary))
            compare(label.verticalAlignment, Text.AlignVCenter)
        }

        function test_measurementFollows() {
            const keg = createTemporaryObject(_kegComponent, _root)
            const label = keg.children[1]
            compare(label.text, "50")
            keg.showMeasurement = true
            compare(label.text, "50 л")
            keg.usedQuantity = 20
            compare(label.text, "30 л")
            keg.showMeasurement = false
            compare(label.text, "30")
        }

        function test_shadowOnlyWithEffects() {
            const keg = createTemporaryObject(_kegComponent, _root)
            const label = keg.children[1]
            compare(label.layer.enabled, false)
            Theme.isEnabledEffects = true
            compare(label.layer.enabled, true)
            verify(label.layer.effect)
            Theme.isEnabledEffects = false
            compare(label.layer.enabled, false)
        }
    }
}
