import QtQuick
import QtTest
import QtWebSockets
import kx3App
import kx3UiKit
import kx3.test

// Names from the terminal reach the screen as plain text: markup in them is shown as typed and
// a picture it names is never fetched.
Item {
    id: _root

    width: 200
    height: 100

    TestHttpServer {
        id: _server
    }

    Component {
        id: _mainComponent

        Main {}
    }

    WebSocket {
        id: _terminal

        url: "ws://127.0.0.1:30058"
    }

    TextMetrics {
        id: _metrics
    }

    TestCase {
        id: _case

        name: "TerminalText"
        when: windowShown

        property var app: null

        function initTestCase() {
            app = _mainComponent.createObject(null)
            verify(app)
            tryCompare(app, "active", true)
            _terminal.active = true
            tryCompare(_terminal, "status", WebSocket.Open, 5000)
        }

        function cleanupTestCase() {
            _terminal.active = false
            // Gone before the engine: a window left to the engine's teardown crashes Qt 6.4.
            app.destroy()
            wait(0)
        }

        // The JSON text as UTF-8 bytes: the terminal sends binary frames only.
        function utf8(text) {
            const escaped = encodeURIComponent(text)
            const bytes = []
            for (let i = 0; i < escaped.length; ++i) {
                if (escaped[i] === "%") {
                    bytes.push(parseInt(escaped.substr(i + 1, 2), 16))
                    i += 2
                } else {
                    bytes.push(escaped.charCodeAt(i))
                }
            }
            return new Uint8Array(bytes).buffer
        }

        function sendOrder(line, change, guest) {
            const item = Object.assign({ uuid: "line-1", menu_name: "Капучино", recipe_name: "",
                                         quantity: 1, menu_price: 22000, total: 22000,
                                         discount_amount: 0, discount_receipt: 0,
                                         receipt_item_recipe_changes: [
                                             Object.assign({ nomenclature: "Молоко", quantity: 1 },
                                                           change)
                                         ] }, line)
            const content = {
                receipt_items: [item],
                order: { to_payment: 22000, discount: 0, discount_percent: 0 },
                guest: Object.assign({ uuid: "guest-1", client_name: "Мария",
                                       client_lastname: "Соколова",
                                       discount_name: "Постоянный гость", discount_percent: 1000,
                                       bonus_count: 0 }, guest)
            }
            _terminal.sendBinaryMessage(utf8(JSON.stringify({ path: "order", content: content })))
        }

        function label(name) {
            const list = findChild(app.contentItem, "itemsView")
            if (name === "title")
                return list.itemAtIndex(0) ? findChild(list.itemAtIndex(0), "title") : null
            if (name === "chip") {
                const line = list.itemAtIndex(0)
                const flow = line ? findChild(line, "recipeChanges") : null
                return flow && flow.children.length > 0 ? flow.children[0].children[0] : null
            }
            return findChild(list.parent.children[0], name)
        }

        function test_markupShownAsTyped_data() {
            return [
                { tag: "menu_name", label: "title", line: "menu_name", shown: "%1" },
                { tag: "recipe_name", label: "title", line: "recipe_name", shown: "Капучино, %1" },
                { tag: "nomenclature", label: "chip", change: "nomenclature", shown: "%1 x1" },
                { tag: "client_name", label: "clientName", guest: "client_name",
                  shown: "%1 Соколова" },
                { tag: "client_lastname", label: "clientName", guest: "client_lastname",
                  shown: "Мария %1" },
                { tag: "discount_name", label: "discount", guest: "discount_name",
                  shown: "%1 (10 %)" },
            ]
        }

        function test_markupShownAsTyped(data) {
            const path = "/" + data.tag + ".jpg"
            _server.addPicture(path, 40, 40, "#ff8000")
            const typed = "<img src=\"" + _server.url(path) + "\"><b>Латте</b> &amp; <i>ок</i>"
            const line = {}, change = {}, guest = {}
            if (data.line)
                line[data.line] = typed
            if (data.change)
                change[data.change] = typed
            if (data.guest)
                guest[data.guest] = typed
            sendOrder(line, change, guest)

            const expected = data.shown.arg(typed)
            tryVerify(() => label(data.label) && label(data.label).text === expected, 5000)
            const shown = label(data.label)
            wait(300)
            compare(_server.requests(path), 0)
            // Laid out as the characters themselves: as wide as the plain text in the same font.
            _metrics.font = shown.font
            _metrics.text = expected
            tryVerify(() => Math.abs(shown.implicitWidth - shown.leftPadding - shown.rightPadding
                                     - _metrics.advanceWidth) < 2,
                      1000, shown.implicitWidth + " against " + _metrics.advanceWidth)
        }
    }
}
