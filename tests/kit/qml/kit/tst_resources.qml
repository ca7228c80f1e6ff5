import QtQuick
import QtTest
import kx3UiKit
import "kitpaths.js" as KitPaths

// Every font, icon and flag URL of the kit resolves from the resources.
Item {
    width: 200
    height: 200

    readonly property var icons: KitPaths.icons

    readonly property var flags: KitPaths.flags

    KXFonts {
        id: _fonts
    }

    Component {
        id: _image
        Image {}
    }

    TestCase {
        name: "Resources"
        when: windowShown

        function load(url) {
            const image = createTemporaryObject(_image, parent, { source: url })
            tryCompare(image, "status", Image.Ready, 5000, url)
            verify(image.implicitWidth > 0 && image.implicitHeight > 0, url)
            return image
        }

        function test_font() {
            tryCompare(_fonts, "onest", "Onest")
        }

        function test_fontCuts_data() {
            return KitPaths.fontWeights.map(weight => ({ tag: String(weight), weight: weight }))
        }

        function test_fontCuts(data) {
            const loader = createTemporaryQmlObject("import QtQuick; FontLoader { source: \"qrc:/kx3uikit/fonts/Onest/Onest-"
                                                    + data.weight + ".ttf\" }", parent)
            tryCompare(loader, "status", FontLoader.Ready)
            compare(loader.name, "Onest")
        }

        function test_fontThatFailsToLoad() {
            const fonts = createTemporaryObject(_fontsComponent, parent)
            const loader = fonts.resources[0]
            loader.source = "qrc:/kx3uikit/fonts/Onest/Missing.ttf"
            tryCompare(loader, "status", FontLoader.Error)
            compare(fonts.onest, "")
        }

        function test_icons() {
            compare(icons.length, 54)
            for (const name of icons)
                load("qrc:/kx3uikit/icons/" + name + ".svg")
        }

        function test_flags() {
            compare(flags.length, 268)
            for (const code of flags)
                load("qrc:/kx3uikit/icons/flags/" + code + ".svg")
        }

        function test_statedSizes_data() {
            return [
                { tag: "attention-red", name: "attention-red", size: 32 },
                { tag: "attention-green", name: "attention-green", size: 32 },
                { tag: "exit-white", name: "exit-white", size: 18 },
                { tag: "hide-keyboard-grey", name: "hide-keyboard-grey", size: 24 },
                { tag: "chz-logo-white", name: "chz-logo-white", size: 12 },
                { tag: "keg-full", name: "keg-full", size: 84 }
            ]
        }

        function test_statedSizes(data) {
            const image = load("qrc:/kx3uikit/icons/" + data.name + ".svg")
            compare(image.implicitWidth, data.size)
            compare(image.implicitHeight, data.size)
        }

        function test_missingIconFails() {
            ignoreWarning(/Cannot open/)
            const image = createTemporaryObject(_image, parent, { source: "qrc:/kx3uikit/icons/missing.svg" })
            tryCompare(image, "status", Image.Error)
        }
    }

    Component {
        id: _fontsComponent
        KXFonts {}
    }
}
