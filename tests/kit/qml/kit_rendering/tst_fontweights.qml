import QtQuick
import QtTest
import kx3UiKit
import "pixels.js" as Pixels

// The one variable Onest file gives every weight the kit uses, in Latin and Cyrillic.
Rectangle {
    id: _root
    width: 900
    height: 400
    color: "#ffffff"

    KXFonts {
        id: _fonts
    }

    Column {
        Repeater {
            id: _samples
            model: [Font.Normal, Font.Medium, Font.DemiBold, Font.Bold]
            Text {
                required property int modelData
                text: "Hamburg Ёжик 1 234,56"
                color: "#000000"
                font.family: _fonts.onest
                font.pixelSize: 40
                font.weight: modelData
            }
        }
    }

    TestCase {
        name: "FontWeights"
        when: windowShown

        function test_onestIsUsed() {
            tryCompare(_fonts, "onest", "Onest")
            for (let i = 0; i < _samples.count; ++i)
                compare(_samples.itemAt(i).fontInfo.family, "Onest")
        }

        // Real faces of the font, not emboldened ones.
        function test_faces_data() {
            return [
                { tag: "Normal", index: 0, style: "Regular" },
                { tag: "Medium", index: 1, style: "Medium" },
                { tag: "DemiBold", index: 2, style: "SemiBold" },
                { tag: "Bold", index: 3, style: "Bold" }
            ]
        }

        function test_faces(data) {
            tryCompare(_fonts, "onest", "Onest")
            tryCompare(_samples.itemAt(data.index).fontInfo, "styleName", data.style)
        }

        function test_weightsDiffer() {
            tryCompare(_fonts, "onest", "Onest")
            let previous = 0
            for (let i = 0; i < _samples.count; ++i) {
                const ink = Pixels.ink(grabImage(_samples.itemAt(i)))
                verify(ink > previous * 1.05, "weight " + _samples.itemAt(i).font.weight
                       + " is heavier than the one before: " + ink + " after " + previous)
                previous = ink
            }
        }
    }
}
