import QtQuick
import QtTest
import kx3UiKit

// Every font, icon and flag URL of the kit resolves from the resources.
Item {
    width: 200
    height: 200

    readonly property var icons: [
        "access-green", "acquiring-gray", "arrow-back-gray", "arrow-back-white", "arrow-down-blue",
        "arrow-down-gray", "arrow-forward-gray", "arrow-forward-white", "arrow-up-gray",
        "attention-green", "attention-orange", "attention-red", "bluetooth-white", "calendar-gray",
        "caps-black", "caps-filled-black", "caps-filled-line-black", "caps-filled-line-white",
        "caps-filled-white", "caps-white", "check-black", "chz-logo-white", "clock-gray",
        "clock-white", "closes-gray", "delete-black", "delete-white", "error-red", "exit-white",
        "globe-gray", "hide-keyboard-grey", "hide-keyboard-white", "info-blue", "keg-empty",
        "keg-full", "keg-green", "keg-orange", "keg-red", "language-gray", "logout-gray",
        "logout-red", "pen-gray", "pen-white", "printer-gray", "scale-gray", "scanner-gray",
        "space-black", "space-white", "support-blue", "terminal-gray", "trash-gray", "trash-white",
        "warning-gray", "world-white"
    ]

    readonly property var flags: [
        "ac", "ad", "ae", "af", "ag", "ai", "al", "am", "ao", "aq", "ar", "arab", "as", "at", "au",
        "aw", "ax", "az", "ba", "bb", "bd", "be", "bf", "bg", "bh", "bi", "bj", "bl", "bm", "bn",
        "bo", "bq", "br", "bs", "bt", "bv", "bw", "by", "bz", "ca", "cc", "cd", "cefta", "cf",
        "cg", "ch", "ci", "ck", "cl", "cm", "cn", "co", "cp", "cr", "cu", "cv", "cw", "cx", "cy",
        "cz", "de", "dg", "dj", "dk", "dm", "do", "dz", "eac", "ec", "ee", "eg", "eh", "er",
        "es-ct", "es-ga", "es-pv", "es", "et", "eu", "fi", "fj", "fk", "fm", "fo", "fr", "ga",
        "gb-eng", "gb-nir", "gb-sct", "gb-wls", "gb", "gd", "ge", "gf", "gg", "gh", "gi", "gl",
        "gm", "gn", "gp", "gq", "gr", "gs", "gt", "gu", "gw", "gy", "hk", "hm", "hn", "hr", "ht",
        "hu", "ic", "id", "ie", "il", "im", "in", "io", "iq", "ir", "is", "it", "je", "jm", "jo",
        "jp", "ke", "kg", "kh", "ki", "km", "kn", "kp", "kr", "kw", "ky", "kz", "la", "lb", "lc",
        "li", "lk", "lr", "ls", "lt", "lu", "lv", "ly", "ma", "mc", "md", "me", "mf", "mg", "mh",
        "mk", "ml", "mm", "mn", "mo", "mp", "mq", "mr", "ms", "mt", "mu", "mv", "mw", "mx", "my",
        "mz", "na", "nc", "ne", "nf", "ng", "ni", "nl", "no", "np", "nr", "nu", "nz", "om", "pa",
        "pe", "pf", "pg", "ph", "pk", "pl", "pm", "pn", "pr", "ps", "pt", "pw", "py", "qa", "re",
        "ro", "rs", "ru", "rw", "sa", "sb", "sc", "sd", "se", "sg", "sh", "si", "sj", "sk", "sl",
        "sm", "sn", "so", "sr", "ss", "st", "sv", "sx", "sy", "sz", "ta", "tc", "td", "tf", "tg",
        "th", "tj", "tk", "tl", "tm", "tn", "to", "tr", "tt", "tv", "tw", "tz", "ua", "ug", "um",
        "un", "us", "uy", "uz", "va", "vc", "ve", "vg", "vi", "vn", "vu", "wf", "ws", "xk", "xx",
        "ye", "yt", "za", "zm", "zw"
    ]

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
            return [100, 200, 300, 500, 600, 700, 800, 900].map(weight => ({ tag: String(weight), weight: weight }))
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
