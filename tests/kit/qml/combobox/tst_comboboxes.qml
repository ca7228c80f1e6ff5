import QtQuick
import QtTest
import kx3UiKit

// What both combo boxes share: the closed box, the arrow and the popup's placement and closing.
Item {
    id: _root
    width: 800
    height: 800

    readonly property var entries: [{ name: "Первый" }, { name: "Второй" }, { name: "Третий" }]

    Component {
        id: _kxComponent
        KXComboBox {
            x: 20
            y: 20
            textRole: "name"
        }
    }

    Component {
        id: _hallComponent
        HallComboBox {
            x: 20
            y: 20
            textRole: "name"
        }
    }

    SignalSpy {
        id: _activatedSpy
        signalName: "activated"
    }

    TestCase {
        name: "ComboBoxes"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            _activatedSpy.clear()
            _activatedSpy.target = null
        }

        function init_data() {
            return [
                { tag: "KXComboBox", component: _kxComponent },
                { tag: "HallComboBox", component: _hallComponent }
            ]
        }

        // Geometry is assigned after creation: an initial value does not replace the
        // component's own geometry binding on Qt 6.4.
        function createBox(data, props, geometry) {
            const box = createTemporaryObject(data.component, _root,
                                              Object.assign({ model: _root.entries }, props))
            verify(box)
            Object.assign(box, geometry)
            _activatedSpy.target = box
            return box
        }

        function openByClick(box) {
            mouseClick(box)
            tryCompare(box.popup, "opened", true)
        }

        // A host's size reaches the label, the arrow and the popup: the table browsers set 40 high.
        function test_closedBoxFollowsItsSize(data) {
            const box = createBox(data, {}, { width: 400, height: 40 })
            compare(box.contentItem.x, 0)
            compare(box.contentItem.width, 233)
            compare(box.contentItem.height, 40)
            compare(box.contentItem.text, "Первый")
            compare(box.indicator.x, 400 - 27)
            compare(box.indicator.y, 10)
            compare(box.background.radius, 8)
            compare(box.background.border.width, 0)
            openByClick(box)
            compare(box.popup.y, 40 + 4)
            compare(box.popup.width, 400)
        }

        function test_arrowSource(data) {
            const box = createBox(data, { source: "qrc:/kx3uikit/icons/info-blue.svg" })
            compare(String(box.indicator.source), "qrc:/kx3uikit/icons/info-blue.svg")
        }

        function test_arrowTurnsWhileOpen(data) {
            const box = createBox(data)
            compare(box.indicator.rotation, 0)
            openByClick(box)
            tryCompare(box.indicator, "rotation", 180)
            mouseClick(box)
            tryCompare(box.popup, "visible", false)
            tryCompare(box.indicator, "rotation", 0)
            compare(_activatedSpy.count, 0)
        }

        function test_pressOutsideCloses(data) {
            const box = createBox(data)
            openByClick(box)
            mouseClick(_root, 700, 700)
            tryCompare(box.popup, "visible", false)
            compare(box.currentIndex, 0)
            compare(_activatedSpy.count, 0)
        }

        function test_rowsAreBoxWideAndMarkCurrent(data) {
            const box = createBox(data, { currentIndex: 1 }, { width: 350 })
            openByClick(box)
            const list = box.popup.contentItem.highlightMoveDuration !== undefined
                    ? box.popup.contentItem : box.popup.contentItem.children[1]
            for (let i = 0; i < 3; ++i) {
                tryVerify(() => list.itemAtIndex(i) !== null, 1000, "row " + i)
                const row = list.itemAtIndex(i)
                compare(row.width, 350)
                compare(row.text, _root.entries[i].name)
                compare(row.isCurrentIndex, i === 1, "row " + i)
            }
        }
    }
}
