import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 800
    height: 200

    property string hostScore: "12"

    Component {
        id: _rowComponent
        DeviceTestDelegate {
            name: "Обычный"
            dbScore: _root.hostScore
            calcScore: "2"
            listScore: "3"
            fullScore: "4"
        }
    }

    TestCase {
        name: "DeviceTestDelegate"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cells(row) {
            return row.children[0].children
        }

        function test_layout_data() {
            return [
                { tag: "result line", header: false, firstX: 0, nameShown: true },
                { tag: "header line", header: true, firstX: 0, nameShown: false }
            ]
        }

        function test_layout(data) {
            const row = createTemporaryObject(_rowComponent, _root, { isHeader: data.header })
            compare(row.width, _root.width)
            compare(row.height, 32)
            const c = cells(row)
            compare(c[0].visible, data.nameShown)
            compare(c[1].visible, !data.nameShown)
            compare(c[0].text, "Обычный")
            compare(c[0].horizontalAlignment, Text.AlignLeft)
            const texts = ["12", "2", "3", "4"]
            for (let i = 0; i < 4; ++i) {
                const label = c[2 + i]
                compare(label.x, 120 + 43 + i * (70 + 43), "score column " + i)
                compare(label.width, 70)
                compare(label.height, 32)
                compare(label.text, texts[i])
                compare(label.horizontalAlignment, Text.AlignHCenter)
                compare(label.verticalAlignment, Text.AlignVCenter)
                compare(label.font.pixelSize, 14)
                verify(Qt.colorEqual(label.color, Theme.colorTextSecondary))
            }
        }

        function test_wideScoreOverflows() {
            const row = createTemporaryObject(_rowComponent, _root, { fullScore: "1234567890123456789012345" })
            const label = cells(row)[5]
            compare(label.width, 70)
            compare(label.wrapMode, Text.NoWrap)
            compare(label.elide, Text.ElideNone)
            verify(label.contentWidth > 70)
        }

        function test_reset_data() {
            return [
                { tag: "result line", header: false },
                { tag: "header line", header: true }
            ]
        }

        function test_reset(data) {
            const row = createTemporaryObject(_rowComponent, _root, { isHeader: data.header })
            row.reset()
            compare([row.dbScore, row.calcScore, row.listScore, row.fullScore], ["0", "0", "0", "0"])
            compare(row.name, "Обычный")
            compare(row.isHeader, data.header)
            // The host's binding is gone: its later changes no longer reach the row.
            _root.hostScore = "99"
            compare(row.dbScore, "0")
            _root.hostScore = "12"
            row.dbScore = "7"
            compare(cells(row)[2].text, "7")
        }
    }
}
