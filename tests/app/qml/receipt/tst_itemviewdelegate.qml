import QtQuick
import QtTest
import kx3App
import kx3UiKit

Item {
    id: _root

    width: 1280
    height: 600

    Binding {
        target: DpiSettings
        property: "parentWidth"
        value: _root.width
    }

    Component {
        id: _delegateComponent

        ItemViewDelegate {
            width: 368
            uuid: "line-1"
            menuName: "Капучино 0,3 л"
            recipeName: ""
            quantity: 2
            menuPrice: 22000
            discountAmount: 0
            discountReceipt: -4400
            receiptItemRecipeChanges: []
            total: 39600
        }
    }

    TestCase {
        name: "ItemViewDelegate"
        when: windowShown

        function make(properties) {
            const line = createTemporaryObject(_delegateComponent, _root, properties || {})
            verify(line)
            return line
        }

        function chips(line) {
            const flow = findChild(line, "recipeChanges")
            const result = []
            for (let i = 0; i < flow.children.length; ++i) {
                if (flow.children[i] instanceof Rectangle)
                    result.push(flow.children[i])
            }
            return result
        }

        function test_title_data() {
            return [
                { tag: "menu name only", recipe: "", text: "Капучино 0,3 л" },
                { tag: "with recipe", recipe: "0,5 л", text: "Капучино 0,3 л, 0,5 л" },
            ]
        }

        function test_title(data) {
            const title = findChild(make({ recipeName: data.recipe }), "title")
            compare(title.text, data.text)
            compare(title.x, 12)
            compare(title.width, 368)
            compare(title.height, 20)
            compare(title.font.pixelSize, 16)
            verify(Qt.colorEqual(title.color, Theme.colorTextSecondary))
        }

        function test_amounts() {
            const line = make()
            compare(findChild(line, "price").text, "2 x 220,00")
            compare(findChild(line, "total").text, "396,00")
            const row = findChild(line, "amounts")
            tryCompare(row, "x", 368 - row.width)
            compare(row.height, 18)
            // Price group, divider, total group.
            const price = row.children[0]
            const divider = row.children[1]
            const total = row.children[2]
            compare(price.children[0].text, "2 x 220,00")
            verify(Qt.colorEqual(price.children[0].color, Theme.colorTextDisable))
            compare(price.children[1].text, "₽")
            verify(Qt.colorEqual(price.children[1].color, Theme.colorStrokeDark))
            compare(price.children[1].x, price.children[0].width + 6)
            compare(divider.width, 1)
            compare(divider.height, 18)
            verify(Qt.colorEqual(divider.color, Theme.colorStrokeDark))
            compare(divider.x, price.width + 12)
            compare(total.x, divider.x + 1 + 12)
            compare(total.children[1].text, "₽")
            verify(Qt.colorEqual(total.children[1].color, Theme.colorStrokeDark))
            for (const label of [price.children[0], price.children[1], total.children[0], total.children[1]]) {
                compare(label.font.pixelSize, 14)
                compare(label.font.weight, Font.DemiBold)
                compare(label.height, 18)
                compare(label.verticalAlignment, Text.AlignVCenter)
            }
        }

        function test_totalColour_data() {
            return [
                { tag: "no discount", discount: 0, green: false },
                { tag: "discount", discount: 150, green: true },
                { tag: "negative discount", discount: -150, green: false },
            ]
        }

        function test_totalColour(data) {
            const total = findChild(make({ discountAmount: data.discount }), "total")
            verify(Qt.colorEqual(total.color, data.green ? Theme.colorGreen : Theme.colorTextPrimary))
        }

        function test_quantityAndMoney_data() {
            return [
                { tag: "whole", quantity: 2, price: 22000, total: 0, priceText: "2 x 220,00", totalText: "0,00" },
                { tag: "half", quantity: 0.5, price: 19000, total: 9500, priceText: "0.5 x 190,00", totalText: "95,00" },
                { tag: "two decimals", quantity: 1.25, price: 123456, total: 154320, priceText: "1.25 x 1 234,56", totalText: "1 543,20" },
                { tag: "six significant digits", quantity: 1 / 3, price: 100, total: 33, priceText: "0.333333 x 1,00", totalText: "0,33" },
                { tag: "negative total", quantity: 1, price: 150, total: -150, priceText: "1 x 1,50", totalText: "-1,50" },
            ]
        }

        function test_quantityAndMoney(data) {
            const line = make({ quantity: data.quantity, menuPrice: data.price, total: data.total })
            compare(findChild(line, "price").text, data.priceText)
            compare(findChild(line, "total").text, data.totalText)
        }

        function test_noChipsTakeNoRoom() {
            const line = make()
            compare(chips(line).length, 0)
            compare(findChild(line, "recipeChanges").height, 0)
            tryCompare(findChild(line, "amounts"), "y", 28)
            const divider = findChild(line, "bottomDivider")
            tryCompare(divider, "y", 28 + 18 + 8)
            tryCompare(line, "height", 28 + 18 + 8 + 1)
        }

        function test_chip() {
            const line = make({ receiptItemRecipeChanges: [{ nomenclature: "Овсяное молоко", quantity: 1 }] })
            const list = chips(line)
            compare(list.length, 1)
            const chip = list[0]
            const text = chip.children[0]
            compare(text.text, "Овсяное молоко x1")
            compare(chip.height, 20)
            compare(chip.width, text.implicitWidth + 16)
            compare(chip.radius, 32)
            verify(Qt.colorEqual(chip.color, Theme.colorBackgroundAdditive))
            compare(text.x, 8)
            compare(text.height, 20)
            compare(text.font.pixelSize, 12)
            verify(Qt.colorEqual(text.color, Theme.colorTextPrimary))
            const flow = findChild(line, "recipeChanges")
            compare(flow.x, 12)
            tryCompare(flow, "y", 28)
            tryCompare(findChild(line, "amounts"), "y", 28 + 20 + 8)
        }

        function test_chipTexts_data() {
            return [
                { tag: "fraction", change: { nomenclature: "Сироп", quantity: 0.5 }, text: "Сироп x0.5" },
                { tag: "no quantity", change: { nomenclature: "Сироп" }, text: "Сироп x0" },
                { tag: "no name", change: { quantity: 2 }, text: " x2" },
                { tag: "not an object", change: null, text: " x0" },
            ]
        }

        function test_chipTexts(data) {
            const list = chips(make({ receiptItemRecipeChanges: [data.change] }))
            compare(list.length, 1)
            compare(list[0].children[0].text, data.text)
        }

        // A line announced as changed takes the new changes; with as many as before it keeps
        // its chips and only their texts change.
        function test_chipsFollowChanges_data() {
            const milk = { nomenclature: "Овсяное молоко", quantity: 1 }
            const syrup = { nomenclature: "Сироп", quantity: 2 }
            return [
                { tag: "same count", before: [milk], after: [syrup], texts: ["Сироп x2"], kept: true },
                { tag: "same changes", before: [milk], after: [milk], texts: ["Овсяное молоко x1"], kept: true },
                { tag: "one more", before: [milk], after: [milk, syrup],
                  texts: ["Овсяное молоко x1", "Сироп x2"], kept: false },
                { tag: "one less", before: [milk, syrup], after: [syrup], texts: ["Сироп x2"], kept: false },
                { tag: "none left", before: [milk], after: [], texts: [], kept: false },
            ]
        }

        function test_chipsFollowChanges(data) {
            const line = make({ receiptItemRecipeChanges: data.before })
            const first = chips(line)[0]
            line.receiptItemRecipeChanges = data.after
            tryVerify(() => chips(line).length === data.texts.length)
            const list = chips(line)
            compare(list.map(chip => chip.children[0].text), data.texts)
            if (data.kept)
                verify(list[0] === first)
        }

        function test_chipsWrap() {
            const changes = []
            for (let i = 0; i < 12; ++i)
                changes.push({ nomenclature: "Добавка номер " + i, quantity: i + 1 })
            const line = make({ receiptItemRecipeChanges: changes })
            const list = chips(line)
            compare(list.length, 12)
            // Chips keep list order and wrap into rows 20 high with 4 between.
            tryVerify(() => list[11].y >= 24)
            for (let i = 1; i < list.length; ++i) {
                if (list[i].y === list[i - 1].y)
                    compare(list[i].x, list[i - 1].x + list[i - 1].width + 4)
                else
                    compare(list[i].y, list[i - 1].y + 24)
                verify(list[i].x + list[i].width <= 368)
            }
        }

        function test_bottomDivider() {
            const divider = findChild(make(), "bottomDivider")
            compare(divider.width, 368)
            compare(divider.height, 1)
            verify(Qt.colorEqual(divider.color, Theme.colorStrokeDark))
        }
    }
}
