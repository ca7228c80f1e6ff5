import QtQuick
import QtTest
import kx3UiKit
import "kitpaths.js" as KitPaths

// The kit's module definition: its header and the types it lists, in the kit's order.
Item {
    id: _root
    width: 400
    height: 400

    readonly property var kitTypes: KitPaths.types

    readonly property var singletons: KitPaths.singletons

    TestCase {
        name: "KitModule"
        when: windowShown

        property var lines: []

        function initTestCase() {
            const request = new XMLHttpRequest()
            request.open("GET", "qrc:/qt/qml/kx3UiKit/qmldir", false)
            request.send()
            lines = request.responseText.split("\n").filter(line => line.length > 0)
            verify(lines.length > 6, "qmldir read from the resources")
        }

        function typeLines() {
            return lines.slice(6).map(line => line.split(" "))
        }

        function test_header() {
            compare(lines.slice(0, 6), [
                "module kx3UiKit",
                "linktarget kx3UiKitplugin",
                "optional plugin kx3UiKitplugin",
                "classname kx3UiKitPlugin",
                "typeinfo kx3UiKit.qmltypes",
                "prefer :/qt/qml/kx3UiKit/"
            ])
        }

        function test_typeLines() {
            let last = -1
            for (const fields of typeLines()) {
                const singleton = fields[0] === "singleton"
                const [name, version, file] = singleton ? fields.slice(1) : fields
                compare(singleton, singletons.includes(name), name + " singleton mark")
                compare(version, "1.0", name)
                compare(file, name + ".qml", name)
                const position = kitTypes.indexOf(name)
                verify(position > last, name + " is listed in the kit's order")
                last = position
            }
        }

        function test_typesLoad() {
            for (const fields of typeLines()) {
                const name = fields[0] === "singleton" ? fields[1] : fields[0]
                if (singletons.includes(name)) {
                    verify(Qt.createQmlObject("import QtQml; import kx3UiKit; QtObject { property var s: "
                                              + name + " }", _root).s, name)
                    continue
                }
                const component = Qt.createComponent("qrc:/qt/qml/kx3UiKit/" + name + ".qml")
                compare(component.status, Component.Ready, name + ": " + component.errorString())
            }
        }

        // What a host finds in the resources, as one table: the module definition with one line
        // per listed type, each type's file, and the kit's font cuts, icons and flags.
        function test_resourcePaths_data() {
            const rows = [{ tag: "qmldir", url: "qrc:/qt/qml/kx3UiKit/qmldir", lineCount: 6 + 111 }]
            kitTypes.forEach((name, position) => {
                const mark = singletons.includes(name) ? "singleton " : ""
                rows.push({ tag: name, url: "qrc:/qt/qml/kx3UiKit/" + name + ".qml", line: 6 + position,
                            entry: mark + name + " 1.0 " + name + ".qml" })
            })
            const fonts = ["Onest"].concat(KitPaths.fontWeights.map(weight => "Onest-" + weight))
            for (const font of fonts)
                rows.push({ tag: font, url: "qrc:/kx3uikit/fonts/Onest/" + font + ".ttf" })
            for (const icon of KitPaths.icons)
                rows.push({ tag: "icon " + icon, url: "qrc:/kx3uikit/icons/" + icon + ".svg" })
            for (const flag of KitPaths.flags)
                rows.push({ tag: "flag " + flag, url: "qrc:/kx3uikit/icons/flags/" + flag + ".svg" })
            return rows
        }

        function test_resourcePaths(data) {
            const request = new XMLHttpRequest()
            request.open("GET", data.url, false)
            request.responseType = "arraybuffer"
            request.send()
            compare(request.status, 200, data.url + " is a resource")
            verify(request.response.byteLength > 0, data.url + " has content")
            if (data.lineCount !== undefined)
                compare(lines.length, data.lineCount, "lines of the module definition")
            if (data.entry !== undefined)
                compare(lines[data.line], data.entry, "line of the module definition")
        }

        function test_moneyFormatterIsRegistered() {
            verify(MoneyFormatter)
            verify(!lines.some(line => line.indexOf("MoneyFormatter") >= 0))
        }
    }
}
