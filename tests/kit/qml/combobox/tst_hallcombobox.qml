import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 800
    height: 800

    ListModel {
        id: _halls
        ListElement { name: "Основной зал" }
        ListElement { name: "Терраса" }
        ListElement { name: "VIP" }
    }

    ListModel {
        id: _manyHalls
        Component.onCompleted: {
            for (let i = 0; i < 12; ++i)
                append({ name: "Зал " + i })
        }
    }

    Component {
        id: _boxComponent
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

    SignalSpy {
        id: _allSpy
        signalName: "clickAllButton"
    }

    TestCase {
        name: "HallComboBox"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            Theme.isEnabledEffects = false
            _activatedSpy.clear()
            _activatedSpy.target = null
            _allSpy.clear()
            _allSpy.target = null
        }

        function createBox(props) {
            const box = createTemporaryObject(_boxComponent, _root, props)
            verify(box)
            _activatedSpy.target = box
            _allSpy.target = box
            return box
        }

        function column(box) {
            return box.popup.contentItem
        }

        function childWith(box, test) {
            const children = column(box).children
            for (let i = 0; i < children.length; ++i)
                if (test(children[i]))
                    return children[i]
            return null
        }

        function allRow(box) {
            return childWith(box, child => child.index === -1)
        }

        function list(box) {
            return childWith(box, child => child.highlightMoveDuration !== undefined)
        }

        function openByClick(box) {
            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            waitForRendering(column(box))
        }

        function test_defaults() {
            const box = createBox({ model: _halls })
            compare(box.currentIndex, 0)
            compare(box.contentItem.text, "Основной зал")
            compare(box.width, 289)
            compare(box.height, 48)
            compare(box.popupHeight, 260)
            verify(Qt.colorEqual(box.background.color, Theme.colorBackgroundBasic))
            compare(box.indicator.x, 289 - 27)
        }

        function test_hostSetsAll() {
            const box = createBox({ model: _halls })
            box.currentIndex = -1
            compare(box.contentItem.text, "Все")
            compare(_allSpy.count, 0)
            compare(_activatedSpy.count, 0)
        }

        function test_noDimmingWhenDisabled() {
            const box = createBox({ model: _halls })
            box.enabled = false
            compare(box.opacity, 1)
        }

        function test_popupSize_data() {
            return [
                { tag: "three", model: _halls, listHeight: 144, scrolls: false },
                { tag: "twelve", model: _manyHalls, listHeight: 260, scrolls: true },
                { tag: "empty", model: [], listHeight: 0, scrolls: false }
            ]
        }

        function test_popupSize(data) {
            const box = createBox({ model: data.model })
            openByClick(box)
            compare(box.popup.y, 52)
            compare(box.popup.width, box.width)
            compare(allRow(box).height, 48)
            compare(allRow(box).text, "Все")
            tryCompare(list(box), "height", data.listHeight)
            if (data.listHeight > 0)
                compare(list(box).y, 48)
            compare(box.popup.height, 48 + data.listHeight)
            compare(list(box).contentHeight > list(box).height, data.scrolls)
            if (data.scrolls) {
                mouseDrag(list(box), 100, 200, 0, -150)
                tryVerify(() => list(box).contentY > 0)
                // The "all" row does not scroll with the list.
                compare(allRow(box).y, 0)
            }
        }

        function test_chooseAll() {
            const box = createBox({ model: _halls })
            let seen = null
            box.clickAllButton.connect(() => seen = { index: box.currentIndex, open: box.popup.visible })
            openByClick(box)
            mouseClick(allRow(box))
            compare(_allSpy.count, 1)
            compare(seen.index, -1)
            compare(seen.open, false)
            compare(_activatedSpy.count, 0)
            compare(box.contentItem.text, "Все")
            openByClick(box)
            compare(allRow(box).isCurrentIndex, true)
            compare(list(box).itemAtIndex(0).isCurrentIndex, false)
        }

        function test_chooseEntryAfterAll() {
            const box = createBox({ model: _halls })
            box.currentIndex = -1
            openByClick(box)
            mouseClick(list(box).itemAtIndex(2))
            compare(box.currentIndex, 2)
            compare(_activatedSpy.count, 1)
            compare(_activatedSpy.signalArguments[0][0], 2)
            compare(_allSpy.count, 0)
            tryCompare(box.popup, "visible", false)
            compare(box.contentItem.text, "VIP")
        }

        function test_rowsShowTextRoleOnly_data() {
            return [
                { tag: "no textRole", textRole: "", texts: ["", "", ""] },
                { tag: "missing member", textRole: "title", texts: ["", "", ""] },
                { tag: "name", textRole: "name", texts: ["Основной зал", "Терраса", "VIP"] }
            ]
        }

        function test_rowsShowTextRoleOnly(data) {
            const box = createBox({ model: _halls })
            box.textRole = data.textRole
            openByClick(box)
            for (let i = 0; i < data.texts.length; ++i)
                compare(list(box).itemAtIndex(i).text, data.texts[i])
            compare(allRow(box).text, "Все")
        }

        function test_objectList() {
            const box = createBox({ model: [{ name: "A" }, { name: "B" }] })
            openByClick(box)
            compare(list(box).itemAtIndex(1).text, "B")
            compare(box.contentItem.text, "A")
        }

        function test_noLayersWithoutEffects() {
            const box = createBox({ model: _halls })
            openByClick(box)
            compare(allRow(box).layer.enabled, false)
            compare(list(box).layer.enabled, false)
            compare(box.popup.background.layer.enabled, false)
            Theme.isEnabledEffects = true
            compare(allRow(box).layer.enabled, true)
            compare(list(box).layer.enabled, true)
            compare(box.popup.background.layer.enabled, true)
            Theme.isEnabledEffects = false
            compare(allRow(box).layer.enabled, false)
        }
    }
}
