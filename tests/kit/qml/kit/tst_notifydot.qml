import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 200
    height: 200

    Component {
        id: _dotComponent
        KXNotifyDot {}
    }

    Item {
        id: _host
        KXNotifyDot {
            id: _hosted
            points: 3
        }
    }

    TestCase {
        name: "KXNotifyDot"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanupTestCase() {
            DpiSettings.parentWidth = 0
        }

        function createDot(properties) {
            return createTemporaryObject(_dotComponent, _root, properties)
        }

        function test_hiddenCreatesNothing_data() {
            return [
                { tag: "zero", points: 0 },
                { tag: "negative", points: -5 }
            ]
        }

        function test_hiddenCreatesNothing(data) {
            const dot = createDot({ points: data.points })
            compare(dot.visible, false)
            compare(dot.active, false)
            compare(dot.item, null)
        }

        function test_count_data() {
            return [
                { tag: "1", points: 1, text: "1" },
                { tag: "42", points: 42, text: "42" },
                { tag: "99", points: 99, text: "99" },
                { tag: "100", points: 100, text: "99+" },
                { tag: "12345", points: 12345, text: "99+" }
            ]
        }

        function test_count(data) {
            const dot = createDot({ points: data.points })
            verify(dot.visible)
            verify(dot.item)
            compare(dot.item.text, data.text)
            compare(dot.item.font.weight, Font.DemiBold)
            compare(dot.item.font.pixelSize, 10)
        }

        function test_pillGeometry() {
            const dot = createDot({ points: 7 })
            const label = dot.item
            const pill = label.background
            compare(pill.width, label.contentWidth + 10)
            compare(pill.height, label.contentHeight + 2)
            compare(pill.radius, pill.height / 2)
            verify(Qt.colorEqual(pill.color, Theme.colorRed))
            verify(Qt.colorEqual(pill.border.color, Theme.colorTextButton))
            compare(pill.border.width, 1)
            compare(label.leftPadding, 5)
            compare(label.rightPadding, 0)
            compare(label.topPadding, 1)
            compare(label.bottomPadding, 5)
            // The loader takes the label's own box: 5 narrower and 4 taller than the pill.
            compare(dot.width, pill.width - 5)
            compare(dot.height, pill.height + 4)
        }

        function test_dot() {
            const dot = createDot({ points: 5, type: "dot", color: "#00ff00" })
            verify(dot.item)
            compare(dot.item.text, undefined)
            // The dot is the loader's item itself, so owners see its real size.
            const circle = dot.item
            compare(dot.width, 6)
            compare(dot.height, 6)
            compare(circle.width, 6)
            compare(circle.height, 6)
            compare(circle.radius, 3)
            compare(circle.x, 1)
            compare(circle.y, 2)
            verify(Qt.colorEqual(circle.color, "#00ff00"))
        }

        function test_otherTypeIsLabel() {
            const dot = createDot({ points: 5, type: "bubble" })
            compare(dot.item.text, "5")
        }

        function test_contentFollowsPoints() {
            const dot = createDot({ points: 2 })
            const first = dot.item
            verify(first)
            dot.points = 0
            compare(dot.item, null)
            dot.points = 150
            verify(dot.item)
            verify(dot.item !== first)
            compare(dot.item.text, "99+")
        }

        function test_typeSwapsContent() {
            const dot = createDot({ points: 4 })
            compare(dot.item.text, "4")
            dot.type = "dot"
            compare(dot.item.text, undefined)
            compare(dot.item.width, 6)
            dot.type = "label"
            compare(dot.item.text, "4")
        }

        function test_ownerVisibleRule() {
            const dot = createDot({ points: 0 })
            dot.visible = Qt.binding(() => dot.points !== -1)
            verify(dot.item)
            compare(dot.item.text, "0")
            dot.points = -1
            compare(dot.item, null)
        }

        function test_hiddenParentDeactivates() {
            verify(_hosted.item)
            _host.visible = false
            compare(_hosted.active, false)
            compare(_hosted.item, null)
            _host.visible = true
            verify(_hosted.item)
            compare(_hosted.item.text, "3")
        }
    }
}
