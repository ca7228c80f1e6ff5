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

    OrderPriceWidget {
        id: _widget

        width: 428
        height: 104
    }

    TestCase {
        name: "OrderPriceWidget"
        when: windowShown

        function init() {
            _widget.toPaymentAmount = 101700
            _widget.discountAmount = 11300
            _widget.discountPercentAmount = 0.1
            _widget.bonusExpense = 0
        }

        function row() { return findChild(_widget, "toPayColumn").parent }
        function item(name) { return findChild(_widget, name) }

        function test_card() {
            compare(_widget.radius, 12)
            verify(Qt.colorEqual(_widget.color, Theme.colorBackgroundPrimary))
            compare(_widget.border.width, 1)
            verify(Qt.colorEqual(_widget.border.color, Theme.colorStrokeDark))
        }

        function test_geometry() {
            _widget.bonusExpense = 350
            const r = row()
            compare(r.x, 24)
            compare(r.y, 29)
            compare(r.width, 380)
            compare(r.height, 46)
            const toPay = item("toPayColumn")
            const discount = item("discountColumn")
            const bonus = item("bonusColumn")
            compare(toPay.width, 152)
            compare(toPay.height, 46)
            compare(toPay.y, 0)
            compare(discount.width, 114)
            compare(discount.height, 38)
            compare(discount.y, 4)
            compare(bonus.width, 114)
            compare(bonus.height, 38)
            compare(bonus.y, 4)
            tryCompare(discount, "x", 152 + 26.5)
            tryCompare(bonus, "x", 152 + 26.5 + 114 + 26.5)
            compare(bonus.mapToItem(_widget, 0, 0).x, 343)
        }

        function test_toPay() {
            const amount = item("toPayAmount")
            const currency = item("toPayCurrency")
            _widget.toPaymentAmount = 123456
            compare(amount.text, "1 234,56")
            compare(amount.font.pixelSize, 24)
            compare(amount.font.weight, Font.DemiBold)
            verify(Qt.colorEqual(amount.color, Theme.colorBrand))
            compare(currency.text, "₽")
            compare(currency.font.pixelSize, 14)
            compare(currency.font.weight, Font.DemiBold)
            verify(Qt.colorEqual(currency.color, Theme.colorStrokeDark))
            compare(currency.y - amount.y, 12)
            tryCompare(currency, "x", amount.width + 6)
            const title = item("toPayColumn").children[0]
            compare(title.text, "К оплате")
            compare(title.font.pixelSize, 12)
            verify(Qt.colorEqual(title.color, Theme.colorTextPrimary))
            compare(amount.parent.y, title.height)
        }

        function test_discount_data() {
            return [
                { tag: "ten percent", percent: 0.1, amount: 11300, text: "10% (113,00)" },
                { tag: "fraction", percent: 0.125, amount: 11300, text: "12.5% (113,00)" },
                { tag: "cut to five characters", percent: 0.07, amount: 700, text: "7.000% (7,00)" },
                { tag: "whole", percent: 1, amount: 101700, text: "100% (1 017,00)" },
                { tag: "none", percent: 0, amount: 0, text: "0% (0,00)" },
            ]
        }

        function test_discount(data) {
            _widget.discountPercentAmount = data.percent
            _widget.discountAmount = data.amount
            const value = item("discountValue")
            compare(value.text, data.text)
            compare(value.font.pixelSize, 16)
            compare(value.font.weight, Font.DemiBold)
            verify(Qt.colorEqual(value.color, Theme.colorTextPrimary))
            compare(item("discountColumn").children[0].text, "Скидка")
            verify(item("discountColumn").visible)
        }

        function test_bonuses() {
            _widget.bonusExpense = 350
            const value = item("bonusValue")
            verify(item("bonusColumn").visible)
            compare(value.text, "-3,50")
            verify(Qt.colorEqual(value.color, Theme.colorRed))
            compare(value.font.pixelSize, 16)
            compare(item("bonusColumn").children[0].text, "Бонусы")
        }

        function test_visibility_data() {
            return [
                { tag: "nothing to pay", toPay: 0, bonus: 350, row: false, bonusShown: false },
                { tag: "negative to pay", toPay: -100, bonus: 0, row: false, bonusShown: false },
                { tag: "to pay without bonuses", toPay: 100, bonus: 0, row: true, bonusShown: false },
                { tag: "negative bonuses", toPay: 100, bonus: -5, row: true, bonusShown: false },
                { tag: "to pay with bonuses", toPay: 100, bonus: 350, row: true, bonusShown: true },
            ]
        }

        function test_visibility(data) {
            _widget.toPaymentAmount = data.toPay
            _widget.bonusExpense = data.bonus
            compare(row().visible, data.row)
            compare(item("bonusColumn").visible, data.bonusShown)
        }

        function test_hidingBonusesKeepsTheRest() {
            _widget.bonusExpense = 350
            tryCompare(item("bonusColumn"), "x", 319)
            _widget.bonusExpense = 0
            compare(item("toPayColumn").x, 0)
            compare(item("discountColumn").x, 178.5)
        }
    }
}
