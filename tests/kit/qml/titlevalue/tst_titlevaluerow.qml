import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 800
    height: 400

    Item {
        id: _host
        width: 400
        height: 100
    }

    Component {
        id: _rowComponent
        KXTitleValueRow {}
    }

    TestCase {
        name: "KXTitleValueRow"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function entries(n) {
            let list = []
            for (let i = 0; i < n; ++i)
                list.push({ quantity: i + 1, type: "шт" })
            return list
        }

        function createRow(model, hostWidth) {
            _host.width = hostWidth
            const row = createTemporaryObject(_rowComponent, _host, { model: model })
            verify(row)
            row.forceLayout()
            return row
        }

        function test_spread_data() {
            return [
                { tag: "two in 400", n: 2, width: 400, spacing: 290, xs: [0, 339] },
                { tag: "three in 400", n: 3, width: 400, spacing: 117.5, xs: [0, 166.5, 333] },
                { tag: "single entry", n: 1, width: 400, spacing: 0, xs: [0] },
                { tag: "empty", n: 0, width: 400, spacing: 0, xs: [] },
                { tag: "overfull", n: 10, width: 400, spacing: (400 - 550) / 9,
                  xs: [0, 49 + (400 - 550) / 9] }
            ]
        }

        function test_spread(data) {
            const row = createRow(entries(data.n), data.width)
            compare(row.width, data.width)
            compare(row.height, 52)
            compare(row.count, data.n)
            verify(!isNaN(row.spacing), "no NaN gap")
            fuzzyCompare(row.spacing, data.spacing, 0.001)
            for (let i = 0; i < data.xs.length; ++i) {
                const item = row.itemAtIndex(i)
                verify(item, "entry " + i)
                fuzzyCompare(item.x, data.xs[i], 0.001)
                compare(item.width, 49)
                compare(item.height, 52)
            }
            if (data.n > 1) {
                fuzzyCompare(row.contentWidth, data.width - 6 * data.n, 0.001)
                const last = row.itemAtIndex(data.n - 1)
                if (last)
                    fuzzyCompare(last.x + last.width, data.width - 6 * data.n, 0.001)
            }
            verify(!row.interactive, "never wider than itself")
        }

        function test_followsTheParentWidth() {
            const row = createRow(entries(2), 400)
            _host.width = 500
            compare(row.width, 500)
            compare(row.spacing, 390)
        }

        function test_flickableOnlyWhenWider() {
            const row = createRow(entries(2), 400)
            verify(!row.interactive)
            row.spacing = 400
            row.forceLayout()
            verify(row.contentWidth > row.width)
            verify(row.interactive)
        }

        function test_quantityAndUnit_data() {
            return [
                { tag: "number", entry: { quantity: 12, type: "шт" }, quantity: "12", unit: "шт", unitShown: true },
                { tag: "zero", entry: { quantity: 0, type: "кг" }, quantity: "0", unit: "кг", unitShown: true },
                { tag: "text", entry: { quantity: "1,5", type: "л" }, quantity: "1,5", unit: "л", unitShown: true },
                { tag: "empty quantity", entry: { quantity: "", type: "шт" }, quantity: "", unit: "шт", unitShown: false },
                { tag: "markup as text", entry: { quantity: "<b>3</b>", type: "<i>x</i>" }, quantity: "<b>3</b>",
                  unit: "<i>x</i>", unitShown: true }
            ]
        }

        function test_quantityAndUnit(data) {
            const row = createRow([data.entry], 400)
            const column = row.itemAtIndex(0)
            const quantity = column.children[0]
            const unit = column.children[1]
            compare(quantity.text, data.quantity)
            compare(unit.text, data.unit)
            compare(unit.visible, data.unitShown)
            compare(quantity.textFormat, Text.PlainText)
            compare(quantity.height, 26)
            if (data.unitShown)
                tryCompare(unit, "y", 26)
            compare(quantity.horizontalAlignment, Text.AlignHCenter)
            verify(Qt.colorEqual(quantity.color, Theme.colorTextPrimary))
            verify(Qt.colorEqual(unit.color, Theme.colorTextSecondary))
            compare(quantity.font.pixelSize, 16)
            compare(quantity.font.weight, Font.Medium)
        }
    }
}
