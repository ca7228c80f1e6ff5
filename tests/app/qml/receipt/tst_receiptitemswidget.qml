import QtQuick
import QtTest
import kx3App
import kx3UiKit

Item {
    id: _root

    width: 1280
    height: 700

    Binding {
        target: DpiSettings
        property: "parentWidth"
        value: _root.width
    }

    ListModel {
        id: _lines
    }

    function lineData(index) {
        return {
            uuid: "line-" + index, menuName: "Блюдо " + index, recipeName: "", quantity: 1,
            menuPrice: 10000, discountAmount: 0, discountReceipt: 0, receiptItemRecipeChanges: [],
            total: 10000
        }
    }

    ReceiptItemsWidget {
        id: _widget

        width: 428
        height: 656
        receiptItemsModel: _lines
    }

    TestCase {
        name: "ReceiptItemsWidget"
        when: windowShown

        function init() {
            _lines.clear()
            _widget.clientUuid = ""
            _widget.clientName = ""
            _widget.clientLastName = ""
            _widget.logo = undefined
        }

        function welcome() { return findChild(_widget, "welcomeView") }
        function receipt() { return findChild(_widget, "receiptView") }
        function list() { return findChild(_widget, "itemsView") }

        function test_card() {
            compare(_widget.radius, 12)
            verify(Qt.colorEqual(_widget.color, Theme.colorBackgroundPrimary))
        }

        function test_welcomeFace() {
            tryVerify(() => welcome().visible)
            verify(!receipt().visible)
            const text = findChild(_widget, "welcomeText")
            compare(text.text, "Добро пожаловать!")
            compare(text.font.pixelSize, 24)
            compare(text.font.weight, Font.DemiBold)
            compare(text.horizontalAlignment, Text.AlignHCenter)
            verify(Qt.colorEqual(text.color, Theme.colorTextPrimary))
            compare(text.width, 380)
            const logo = findChild(_widget, "logo")
            compare(logo.width, 168)
            compare(logo.height, 88)
            compare(logo.x, (380 - 168) / 2)
            compare(logo.fillMode, Image.PreserveAspectFit)
            compare(welcome().x, 24)
            tryCompare(text, "y", 88 + 40)
            compare(welcome().y, (656 - welcome().height) / 2)
        }

        function test_logoSource_data() {
            return [
                { tag: "missing", logo: undefined, source: "" },
                { tag: "empty", logo: "", source: "" },
                { tag: "not a text", logo: 42, source: "" },
                { tag: "url", logo: "qrc:/icons/sbp.svg", source: "qrc:/icons/sbp.svg" },
            ]
        }

        function test_logoSource(data) {
            const text = findChild(_widget, "welcomeText")
            const before = text.mapToItem(_widget, 0, 0)
            _widget.logo = data.logo
            const logo = findChild(_widget, "logo")
            compare(String(logo.source), data.source)
            if (data.source !== "")
                tryCompare(logo, "status", Image.Ready)
            // The text stays where it is with and without a picture.
            compare(text.mapToItem(_widget, 0, 0), before)
        }

        function test_brokenLogoKeepsText() {
            const text = findChild(_widget, "welcomeText")
            const before = text.mapToItem(_widget, 0, 0)
            _widget.logo = "qrc:/no/such/logo.png"
            tryCompare(findChild(_widget, "logo"), "status", Image.Error)
            compare(text.mapToItem(_widget, 0, 0), before)
            verify(text.visible)
        }

        function test_receiptFaceWithoutGuest() {
            _lines.append(_root.lineData(0))
            tryCompare(list(), "count", 1)
            verify(!welcome().visible)
            verify(receipt().visible)
            compare(receipt().x, 24)
            compare(receipt().y, 24)
            compare(receipt().width, 380)
            tryCompare(list(), "y", 0)
            compare(list().mapToItem(_widget, 0, 0).y, 24)
            compare(list().height, 608)
            compare(list().spacing, 10)
            verify(list().clip)
            const clientView = list().parent.children[0]
            verify(!clientView.visible)
        }

        function test_receiptFaceWithGuest() {
            _widget.clientUuid = "guest-1"
            _widget.clientName = "Мария"
            _widget.clientLastName = "Соколова"
            _lines.append(_root.lineData(0))
            tryCompare(list(), "count", 1)
            const clientView = list().parent.children[0]
            verify(clientView.visible)
            compare(findChild(clientView, "clientName").text, "Мария Соколова")
            compare(list().height, 504)
            tryCompare(list(), "y", 81 + 18)
            compare(list().mapToItem(_widget, 0, 0).y, 24 + 81 + 18)
        }

        function test_guestWithoutLinesStaysHidden() {
            _widget.clientUuid = "guest-1"
            verify(welcome().visible)
            verify(!receipt().visible)
        }

        function test_linesFromTheTop() {
            for (let i = 0; i < 30; ++i)
                _lines.append(_root.lineData(i))
            tryCompare(list(), "count", 30)
            compare(list().contentY, list().originY)
            tryVerify(() => list().itemAtIndex(1))
            const first = list().itemAtIndex(0)
            compare(first.width, 380 - 12)
            compare(findChild(first, "title").text, "Блюдо 0")
            compare(first.y, 0)
            const second = list().itemAtIndex(1)
            compare(second.y, first.height + 10)
            // The list is cut at its bottom edge.
            verify(list().contentHeight > list().height)
        }

        function test_lineChangesInPlace() {
            _lines.append(_root.lineData(0))
            tryCompare(list(), "count", 1)
            tryVerify(() => list().itemAtIndex(0))
            const line = list().itemAtIndex(0)
            _lines.setProperty(0, "total", 44400)
            _lines.setProperty(0, "discountAmount", 100)
            compare(findChild(line, "total").text, "444,00")
            verify(Qt.colorEqual(findChild(line, "total").color, Theme.colorGreen))
        }

        function test_clearedReceiptShowsWelcomeAgain() {
            _widget.logo = "qrc:/icons/sbp.svg"
            _lines.append(_root.lineData(0))
            tryCompare(list(), "count", 1)
            _lines.clear()
            tryCompare(list(), "count", 0)
            verify(welcome().visible)
            verify(!receipt().visible)
            compare(String(findChild(_widget, "logo").source), "qrc:/icons/sbp.svg")
        }
    }
}
