import QtQuick
import QtTest

Item {
    id: _root

    width: 200
    height: 200

    Component {
        id: _imageComponent

        Image {}
    }

    Rectangle {
        id: _dark

        width: 200
        height: 200
        color: "black"
    }

    TestCase {
        name: "AppIcons"
        when: windowShown

        function test_icon_data() {
            return [
                { tag: "close", name: "close", width: 24, height: 24 },
                { tag: "person", name: "person", width: 20, height: 20 },
                { tag: "terminal", name: "terminal", width: 120, height: 120 },
                { tag: "fast-payment logo", name: "sbp", width: 100, height: 54 },
            ]
        }

        function test_icon(data) {
            const image = createTemporaryObject(_imageComponent, _root,
                                                { source: "qrc:/icons/" + data.name + ".svg" })
            tryCompare(image, "status", Image.Ready)
            compare(image.implicitWidth, data.width)
            compare(image.implicitHeight, data.height)
        }

        // The person is grey, the terminal and the logo are white, drawn for the dark card.
        function test_colour_data() {
            return [
                { tag: "person", name: "person", colour: "#9da4ae" },
                { tag: "terminal", name: "terminal", colour: "#ffffff" },
                { tag: "fast-payment logo", name: "sbp", colour: "#ffffff" },
                { tag: "close", name: "close", colour: "#ffffff" },
            ]
        }

        function test_colour(data) {
            const image = createTemporaryObject(_imageComponent, _dark,
                                                { source: "qrc:/icons/" + data.name + ".svg" })
            tryCompare(image, "status", Image.Ready)
            const picture = grabImage(image)
            const colour = Qt.color(data.colour)
            let full = 0
            // On black, every drawn pixel is the colour at some coverage, edges included.
            for (let y = 0; y < picture.height; ++y) {
                for (let x = 0; x < picture.width; ++x) {
                    const pixel = picture.pixel(x, y)
                    const coverage = Math.max(pixel.r, pixel.g, pixel.b) / Math.max(colour.r, colour.g, colour.b)
                    for (const channel of ["r", "g", "b"])
                        verify(Math.abs(pixel[channel] - coverage * colour[channel]) < 0.03,
                               "pixel " + x + "," + y + " is " + pixel)
                    if (Qt.colorEqual(pixel, colour))
                        ++full
                }
            }
            verify(full > 0)
        }
    }
}
