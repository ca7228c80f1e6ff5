import QtQuick
import QtTest
import kx3UiKit
import "pixels.js" as Pixels

// Each icon is drawn in the colour its name gives.
Rectangle {
    id: _root
    width: 200
    height: 200
    color: "#7f007f"

    readonly property var colours: ({
        "white": "#FFFFFF", "gray": "#9DA4AE", "grey": "#9DA4AE", "black": "#404040",
        "blue": "#009CF3", "green": "#64CC64", "orange": "#F36E0E", "red": "#EC4D74"
    })

    readonly property var namedByColour: [
        "access-green", "acquiring-gray", "arrow-back-gray", "arrow-back-white", "arrow-down-blue",
        "arrow-down-gray", "arrow-forward-gray", "arrow-forward-white", "arrow-up-gray",
        "attention-green", "attention-orange", "attention-red", "bluetooth-white", "calendar-gray",
        "caps-black", "caps-filled-black", "caps-filled-line-black", "caps-filled-line-white",
        "caps-filled-white", "caps-white", "check-black", "chz-logo-white", "clock-gray",
        "clock-white", "closes-gray", "delete-black", "delete-white", "error-red", "exit-white",
        "globe-gray", "hide-keyboard-grey", "hide-keyboard-white", "info-blue", "language-gray",
        "logout-gray", "logout-red", "pen-gray", "pen-white", "printer-gray", "scale-gray",
        "scanner-gray", "space-black", "space-white", "support-blue", "terminal-gray",
        "trash-gray", "trash-white", "warning-gray", "world-white"
    ]

    Image {
        id: _icon
        width: 96
        height: 96
        sourceSize: Qt.size(96, 96)
    }

    TestCase {
        name: "IconColours"
        when: windowShown

        function coloursIn(url) {
            _icon.source = url
            tryCompare(_icon, "status", Image.Ready)
            const image = grabImage(_icon)
            return wanted => {
                for (let y = 0; y < image.height; y += 2) {
                    for (let x = 0; x < image.width; x += 2) {
                        if (Pixels.near(image.pixel(x, y), wanted, 6))
                            return true
                    }
                }
                return false
            }
        }

        function test_icons_data() {
            const rows = namedByColour.map(name => ({
                tag: name, name: name, expected: [colours[name.substring(name.lastIndexOf("-") + 1)]] }))
            return rows.concat([
                { tag: "keg-empty", name: "keg-empty", expected: ["#D9D9D9"], absent: ["#64CC64"] },
                { tag: "keg-full", name: "keg-full", expected: ["#64CC64"], absent: ["#D9D9D9"] },
                { tag: "keg-green", name: "keg-green", expected: ["#D9D9D9", "#64CC64"] },
                { tag: "keg-orange", name: "keg-orange", expected: ["#D9D9D9", "#F36E0E"] },
                { tag: "keg-red", name: "keg-red", expected: ["#D9D9D9", "#EC4D74"] }
            ])
        }

        function test_icons(data) {
            const has = coloursIn("qrc:/kx3uikit/icons/" + data.name + ".svg")
            for (const colour of data.expected)
                verify(has(colour), data.name + " shows " + colour)
            for (const colour of data.absent || [])
                verify(!has(colour), data.name + " shows no " + colour)
        }

        // Partly filled kegs fill from the bottom: about three quarters, half and a quarter.
        function test_kegLevels_data() {
            return [
                { tag: "green", name: "keg-green", colour: "#64CC64", share: 0.75 },
                { tag: "orange", name: "keg-orange", colour: "#F36E0E", share: 0.5 },
                { tag: "red", name: "keg-red", colour: "#EC4D74", share: 0.25 }
            ]
        }

        function test_kegLevels(data) {
            _icon.source = "qrc:/kx3uikit/icons/" + data.name + ".svg"
            tryCompare(_icon, "status", Image.Ready)
            const image = grabImage(_icon)
            let grey = 0
            let filled = 0
            for (let y = 0; y < image.height; ++y) {
                const pixel = image.pixel(48, y)
                if (Pixels.near(pixel, "#D9D9D9", 6))
                    ++grey
                else if (Pixels.near(pixel, data.colour, 6))
                    ++filled
            }
            verify(Pixels.near(image.pixel(48, 90), data.colour, 6), "the bottom is filled")
            fuzzyCompare(filled / (filled + grey), data.share, 0.1)
        }
    }
}
