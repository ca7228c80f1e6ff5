import QtQuick
import QtQuick.Controls.Basic
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 800
    height: 800

    readonly property var threeTexts: ["Первый", "Второй", "Третий"]
    readonly property var tenTexts: ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9"]

    Component {
        id: _boxComponent
        KXComboBox {
            x: 20
            y: 20
        }
    }

    // A host as the device settings entry is: the index follows the value's position in the list.
    Component {
        id: _boundHostComponent
        Item {
            property var values: ["9600", "19200", "115200"]
            property string value: "19200"
            property alias box: _bound
            property int reported: 0

            KXComboBox {
                id: _bound
                x: 20
                y: 20
                model: parent.values
                currentIndex: parent.values.indexOf(parent.value)
                onActivated: parent.value = currentText
            }
        }
    }

    ListModel {
        id: _roleModel
        ListElement { name: "Зал"; code: 1 }
        ListElement { name: "Терраса"; code: 2 }
    }

    SignalSpy {
        id: _activatedSpy
        signalName: "activated"
    }

    TestCase {
        id: _case
        name: "KXComboBox"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            Theme.isEnabledEffects = false
            _activatedSpy.clear()
            _activatedSpy.target = null
        }

        function createBox(props) {
            const box = createTemporaryObject(_boxComponent, _root, props)
            verify(box)
            _activatedSpy.target = box
            return box
        }

        function list(box) {
            return box.popup.contentItem
        }

        function openByClick(box) {
            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            waitForRendering(list(box))
        }

        function rowAt(box, index) {
            const view = list(box)
            view.positionViewAtIndex(index, ListView.Contain)
            const row = view.itemAtIndex(index)
            verify(row, "row " + index + " exists")
            return row
        }

        function test_defaults() {
            const box = createBox({ model: _root.threeTexts })
            compare(box.currentIndex, 0)
            compare(box.displayText, "Первый")
            compare(box.contentItem.text, "Первый")
            compare(box.width, 289)
            compare(box.height, 48)
            compare(box.popupHeight, 260)
            compare(box.valueFontSize, 16)
            compare(box.contentItem.width, 233)
            compare(box.contentItem.height, 48)
            compare(box.contentItem.x, 0)
            compare(box.indicator.x, 289 - 27)
            compare(box.indicator.y, 14)
            compare(box.indicator.width, 20)
            verify(Qt.colorEqual(box.background.color, Theme.colorBackgroundSecondary))
            compare(box.background.border.width, 0)
            compare(box.opacity, 1)
        }

        function test_valueFontSize() {
            const box = createBox({ model: _root.threeTexts, valueFontSize: 20 })
            compare(box.contentItem.font.pixelSize, 20)
        }

        function test_noEntry_data() {
            return [
                { tag: "index -1", model: ["a", "b"], index: -1 },
                { tag: "empty model", model: [], index: 0 }
            ]
        }

        function test_noEntry(data) {
            const box = createBox({ model: data.model })
            box.currentIndex = data.index
            compare(box.contentItem.text, "")
            openByClick(box)
            if (data.model.length === 0)
                compare(list(box).height, 0)
            else
                for (let i = 0; i < data.model.length; ++i)
                    compare(rowAt(box, i).isCurrentIndex, false)
        }

        function test_rowText_data() {
            return [
                { tag: "texts", model: ["x", "y"], textRole: "", texts: ["x", "y"] },
                { tag: "numbers", model: [7, 8.5], textRole: "", texts: ["7", "8.5"] },
                { tag: "objects with textRole", model: [{ title: "A" }, { title: "B" }], textRole: "title",
                  texts: ["A", "B"] },
                { tag: "missing member", model: [{ title: "A" }, { other: "B" }], textRole: "title",
                  texts: ["A", ""] },
                { tag: "list model role", model: _roleModel, textRole: "name", texts: ["Зал", "Терраса"] },
                { tag: "list model number role", model: _roleModel, textRole: "code", texts: ["1", "2"] }
            ]
        }

        function test_rowText(data) {
            const box = createBox({ model: data.model, textRole: data.textRole })
            openByClick(box)
            for (let i = 0; i < data.texts.length; ++i)
                compare(rowAt(box, i).text, data.texts[i], "row " + i)
        }

        function test_popupGeometry_data() {
            return [
                { tag: "three", model: _root.threeTexts, listHeight: 144, scrolls: false },
                { tag: "ten", model: _root.tenTexts, listHeight: 260, scrolls: true }
            ]
        }

        function test_popupGeometry(data) {
            const box = createBox({ model: data.model })
            openByClick(box)
            const popup = box.popup
            compare(popup.y, 48 + 4)
            compare(popup.width, box.width)
            tryCompare(list(box), "height", data.listHeight)
            compare(popup.height, data.listHeight)
            compare(list(box).contentHeight > list(box).height, data.scrolls)
            compare(list(box).ScrollBar.vertical.policy, ScrollBar.AsNeeded)
            if (data.scrolls) {
                // The last row comes into view by a drag of the list.
                mouseDrag(list(box), 100, 240, 0, -200)
                tryVerify(() => list(box).contentY > 0)
            }
        }

        function test_mouseChoice() {
            const box = createBox({ model: _root.threeTexts })
            openByClick(box)
            compare(box.down, true)
            mouseClick(rowAt(box, 2))
            compare(box.currentIndex, 2)
            compare(box.currentText, "Третий")
            compare(_activatedSpy.count, 1)
            compare(_activatedSpy.signalArguments[0][0], 2)
            tryCompare(box.popup, "visible", false)
            compare(box.contentItem.text, "Третий")
        }

        function test_sameEntryAgain() {
            const box = createBox({ model: _root.threeTexts })
            openByClick(box)
            mouseClick(rowAt(box, 1))
            tryCompare(box.popup, "visible", false)
            openByClick(box)
            compare(rowAt(box, 1).isCurrentIndex, true)
            mouseClick(rowAt(box, 1))
            compare(_activatedSpy.count, 2)
            compare(_activatedSpy.signalArguments[1][0], 1)
            compare(box.currentIndex, 1)
            tryCompare(box.popup, "visible", false)
        }

        function test_clickBoxAgainCloses() {
            const box = createBox({ model: _root.threeTexts })
            openByClick(box)
            mouseClick(box)
            tryCompare(box.popup, "visible", false)
            compare(_activatedSpy.count, 0)
            compare(box.currentIndex, 0)
        }

        function test_pressOutsideCloses() {
            const box = createBox({ model: _root.threeTexts })
            openByClick(box)
            mouseClick(_root, 700, 700)
            tryCompare(box.popup, "visible", false)
            compare(_activatedSpy.count, 0)
        }

        function test_escapeWithFocusClosesWithoutChoice() {
            const box = createBox({ model: _root.threeTexts })
            openByClick(box)
            verify(box.activeFocus)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Escape)
            tryCompare(box.popup, "visible", false)
            compare(box.currentIndex, 0)
            compare(_activatedSpy.count, 0)
        }

        function test_hostSetsIndex() {
            const box = createBox({ model: _root.threeTexts })
            box.currentIndex = 2
            compare(box.displayText, "Третий")
            compare(_activatedSpy.count, 0)
        }

        function test_keyboardChoice() {
            const box = createBox({ model: _root.threeTexts })
            box.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryCompare(box.popup, "opened", true)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(box.highlightedIndex, 2)
            compare(_activatedSpy.count, 0)
            keyClick(Qt.Key_Return)
            compare(box.currentIndex, 2)
            compare(_activatedSpy.count, 1)
            compare(_activatedSpy.signalArguments[0][0], 2)
            tryCompare(box.popup, "visible", false)
        }

        function test_keyboardScrollsHighlightIntoView() {
            const box = createBox({ model: _root.tenTexts })
            box.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryCompare(box.popup, "opened", true)
            for (let i = 0; i < 9; ++i)
                keyClick(Qt.Key_Down)
            compare(box.highlightedIndex, 9)
            tryVerify(() => list(box).contentY >= 480 - 260)
        }

        function test_modelReplaced() {
            const box = createBox({ model: _root.threeTexts })
            box.currentIndex = 2
            box.model = ["Один", "Два"]
            compare(box.currentIndex, 0)
            compare(box.displayText, "Один")
            box.model = []
            compare(box.contentItem.text, "")
            compare(_activatedSpy.count, 0)
        }

        function test_boundIndexFollowsReplacedModel() {
            const host = createTemporaryObject(_boundHostComponent, _root)
            const box = host.box
            _activatedSpy.target = box
            compare(box.currentIndex, 1)
            host.values = ["4800", "9600", "19200", "115200"]
            compare(box.currentIndex, 2)
            compare(box.displayText, "19200")
            host.values = ["4800", "9600"]
            compare(box.currentIndex, -1)
            compare(box.contentItem.text, "")
            host.values = ["19200"]
            compare(box.currentIndex, 0)
            compare(_activatedSpy.count, 0)
        }

        function test_boundIndexAfterChoice() {
            const host = createTemporaryObject(_boundHostComponent, _root)
            const box = host.box
            _activatedSpy.target = box
            openByClick(box)
            mouseClick(rowAt(box, 2))
            compare(_activatedSpy.count, 1)
            compare(host.value, "115200")
            // The host changes its value elsewhere: the box follows.
            host.value = "9600"
            compare(box.currentIndex, 0)
        }

        function test_error() {
            const box = createBox({ model: _root.threeTexts })
            const fill = box.background.color
            box.isError = true
            compare(box.background.border.width, 1)
            verify(Qt.colorEqual(box.background.border.color, Theme.colorRed))
            verify(Qt.colorEqual(box.background.color, fill))
            box.isError = false
            compare(box.background.border.width, 0)
        }

        function test_disabled() {
            const box = createBox({ model: _root.threeTexts })
            box.enabled = false
            compare(box.opacity, 0.5)
            mouseClick(box)
            wait(50)
            compare(box.popup.visible, false)
            box.enabled = true
            compare(box.opacity, 1)
        }

        function test_arrowTurnsWhileOpen() {
            const box = createBox({ model: _root.threeTexts })
            compare(box.indicator.rotation, 0)
            openByClick(box)
            tryCompare(box.indicator, "rotation", 180)
            mouseClick(box)
            tryCompare(box.indicator, "rotation", 0)
        }

        function test_rowsAreBoxWide() {
            const box = createBox({ model: _root.threeTexts })
            box.width = 400
            openByClick(box)
            compare(rowAt(box, 0).width, 400)
            compare(rowAt(box, 0).height, 48)
            compare(box.popup.width, 400)
        }

        function test_noLayersWithoutEffects() {
            const box = createBox({ model: _root.threeTexts })
            openByClick(box)
            compare(box.popup.background.layer.enabled, false)
            compare(list(box).layer.enabled, false)
            Theme.isEnabledEffects = true
            compare(box.popup.background.layer.enabled, true)
            compare(list(box).layer.enabled, true)
            Theme.isEnabledEffects = false
            compare(list(box).layer.enabled, false)
        }
    }
}
