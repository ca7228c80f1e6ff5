import QtQuick
import QtTest
import Qt5Compat.GraphicalEffects
import "qrc:/qt/qml/kx3App/KXUI/UIKit"
import kx3UiKit

// The half-size blur beside a full-size FastBlur of the same source: both must look the same,
// and the cached result must follow changes of the source.
Item {
    id: _root

    width: 1260
    height: 400

    Binding {
        target: DpiSettings
        property: "parentWidth"
        value: 1280
    }

    Rectangle {
        id: _content

        width: 420
        height: 400
        color: "#202020"

        Rectangle {
            id: _bar

            x: 40
            y: 60
            width: 160
            height: 120
            color: "#00C060"
        }

        Rectangle {
            x: 260
            y: 40
            width: 100
            height: 300
            radius: 12
            color: "#E07020"
        }

        Text {
            x: 30
            y: 260
            font.pixelSize: 28
            color: "white"
            text: "585,00 ₽"
        }
    }

    FastBlur {
        id: _reference

        x: 420
        width: 420
        height: 400
        source: _content
        radius: 48
    }

    BackdropBlur {
        id: _blur

        x: 840
        width: 420
        height: 400
        source: _content
    }

    TestCase {
        name: "BackdropBlur"
        when: windowShown

        // Mean and largest difference of one channel between the two blurs, every 3rd pixel.
        function difference(image) {
            let sum = 0
            let count = 0
            let largest = 0
            for (let y = 0; y < 400; y += 3) {
                for (let x = 0; x < 420; x += 3) {
                    const a = image.pixel(_reference.x + x, y)
                    const b = image.pixel(_blur.x + x, y)
                    for (const d of [a.r - b.r, a.g - b.g, a.b - b.b]) {
                        const value = Math.abs(d) * 255
                        sum += value
                        largest = Math.max(largest, value)
                        ++count
                    }
                }
            }
            return { mean: sum / count, largest: largest }
        }

        function greenAt(x, y) { return grabImage(_root).pixel(x, y).g }

        function cleanup() {
            _bar.color = "#00C060"
        }

        function test_looksLikeTheFullSizeBlur() {
            compare(_blur.radius, 48)
            waitForRendering(_root)
            const image = grabImage(_root)
            // Blurred at all: the bar's edge is soft.
            const inside = image.pixel(_blur.x + 120, 120)
            const outside = image.pixel(_blur.x + 120, 230)
            verify(inside.g > outside.g + 0.05, "bar shows through the blur")
            verify(image.pixel(_blur.x + 120, 60).g < inside.g - 0.05, "edge is soft")
            const diff = difference(image)
            verify(diff.mean < 1, "mean difference " + diff.mean)
            verify(diff.largest < 10, "largest difference " + diff.largest)
        }

        function test_followsChangesOfTheSource() {
            waitForRendering(_root)
            const before = greenAt(_blur.x + 120, 120)
            _bar.color = "#C00060"
            tryVerify(() => greenAt(_blur.x + 120, 120) < before - 0.2, 2000,
                      "the blur shows the new colour")
            const diff = difference(grabImage(_root))
            verify(diff.largest < 10, "largest difference " + diff.largest)
        }
    }
}
