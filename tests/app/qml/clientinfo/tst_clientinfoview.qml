import QtQuick
import QtTest
import kx3App
import kx3UiKit

Item {
    id: _root

    width: 1280
    height: 400

    Binding {
        target: DpiSettings
        property: "parentWidth"
        value: _root.width
    }

    Column {
        id: _column

        width: 380

        ClientInfoView {
            id: _view
        }

        Rectangle {
            id: _below

            width: 10
            height: 10
        }
    }

    TestCase {
        name: "ClientInfoView"
        when: windowShown

        function init() {
            _view.clientUuid = "guest-1"
            _view.clientName = "Мария"
            _view.clientLastName = "Соколова"
            _view.discountName = "Постоянный гость"
            _view.discountPercent = 1000
            _view.bonusCount = 35000
        }

        function label(name) {
            return findChild(_view, name)
        }

        function test_texts() {
            compare(label("clientName").text, "Мария Соколова")
            compare(label("bonusCount").text, "350,00")
            compare(label("bonusUnit").text, "б.")
            compare(label("discount").text, "Постоянный гость (10 %)")
        }

        function test_colours() {
            verify(Qt.colorEqual(label("clientName").color, Theme.colorBrand))
            verify(Qt.colorEqual(label("bonusCount").color, Theme.colorGreen))
            verify(Qt.colorEqual(label("bonusUnit").color, Theme.colorStrokeDark))
            verify(Qt.colorEqual(label("discount").color, Theme.colorTextPrimary))
            verify(Qt.colorEqual(findChild(_view, "divider").color, Theme.colorStrokeDark))
            for (const name of ["clientName", "bonusCount", "bonusUnit", "discount"]) {
                compare(label(name).font.pixelSize, 14, name)
                compare(label(name).font.weight, Font.DemiBold, name)
            }
        }

        function test_geometry() {
            compare(_view.width, 380)
            tryCompare(_view, "height", 81)
            const name = label("clientName")
            compare(name.x, 28)
            compare(name.width, 284)
            compare(name.height, 40)
            const bonus = label("bonusCount")
            compare(bonus.parent.x, 320)
            compare(bonus.parent.height, 40)
            tryCompare(label("bonusUnit"), "x", bonus.width + 6)
            const divider = findChild(_view, "divider")
            compare(divider.y, 40)
            compare(divider.height, 1)
            compare(divider.width, 380)
            const discount = label("discount")
            compare(discount.y, 41)
            compare(discount.height, 40)
            compare(_below.y, 81)
        }

        function test_personIcon() {
            const image = label("clientName").parent.children[0]
            compare(String(image.source), "qrc:/icons/person.svg")
            tryCompare(image, "status", Image.Ready)
            compare(image.width, 20)
            compare(image.height, 20)
            compare(image.x, 0)
            compare(image.y, 10)
        }

        function test_hiddenWithoutGuest() {
            _view.clientUuid = ""
            verify(!_view.visible)
            tryCompare(_below, "y", 0)
        }

        function test_emptyGuest() {
            _view.clientName = ""
            _view.clientLastName = ""
            _view.discountName = ""
            _view.discountPercent = 0
            _view.bonusCount = 0
            verify(_view.visible)
            compare(label("clientName").text, " ")
            compare(label("bonusCount").text, "0,00")
            compare(label("discount").text, " (0 %)")
        }

        function test_percentage_data() {
            return [
                { tag: "whole", percent: 1000, text: "10" },
                { tag: "half", percent: 1250, text: "12.5" },
                { tag: "small", percent: 333, text: "3.33" },
                { tag: "two decimals", percent: 1234, text: "12.34" },
                { tag: "cut long fraction", percent: 3333.33, text: "33.33" },
                { tag: "zero", percent: 0, text: "0" },
                { tag: "cut not rounded", percent: 12345, text: "123.4" },
                { tag: "trailing point", percent: 123456, text: "1234." },
            ]
        }

        function test_percentage(data) {
            _view.discountName = ""
            _view.discountPercent = data.percent
            compare(label("discount").text, " (" + data.text + " %)")
        }

        function test_longNameElides() {
            _view.clientName = "Констанция-Аполлинария-Феодосия"
            _view.clientLastName = "Преображенская-Рождественская"
            const name = label("clientName")
            compare(name.elide, Text.ElideRight)
            tryVerify(() => name.truncated)
            compare(name.width, 284)
        }
    }
}
