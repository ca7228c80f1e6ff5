import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 800
    height: 600

    Item {
        id: _host
        width: 800
        height: 40
    }

    ListModel {
        id: _statuses
        ListElement { colorRole: "#64CC64"; orderCountRole: 3; textRole: "Новые"; idRole: 11 }
        ListElement { colorRole: "transparent"; orderCountRole: 0; textRole: "Готовятся"; idRole: 12 }
        ListElement { colorRole: "#EC4D74"; orderCountRole: -1; textRole: "Отменены"; idRole: 13 }
    }

    ListModel {
        id: _textOnly
        ListElement { textRole: "Все" }
    }

    Component {
        id: _chipComponent
        KXChip {
            statusName: "Новые"
            count: 5
            color: "#64CC64"
        }
    }

    Component {
        id: _viewComponent
        KXChipsView {
            model: _statuses
        }
    }

    Component {
        id: _flowComponent
        MKXChipsView {
            model: _statuses
        }
    }

    Component {
        id: _listViewComponent
        ListView {
            width: 600
            height: 40
            orientation: ListView.Horizontal
            model: 3
            delegate: KXChip {
                required property int index
                statusName: "chip " + index
            }
        }
    }

    Component {
        id: _plainDelegate
        Rectangle {
            required property int index
            width: 10
            height: 10
        }
    }

    SignalSpy {
        id: _clickSpy
        signalName: "clicked"
    }

    TestCase {
        name: "Chips"
        when: windowShown

        property var selectionSeenInHandler: []

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            _clickSpy.clear()
            _clickSpy.target = null
            selectionSeenInHandler = []
        }

        function labelOf(chip) {
            return chip.children[1].children[1]
        }

        function dotOf(chip) {
            return chip.children[1].children[0]
        }

        function borderOf(chip) {
            return chip.children[0]
        }

        function createView(component, props, parent) {
            const view = createTemporaryObject(component, parent ?? _host, props ?? {})
            verify(view)
            _clickSpy.target = view
            view.clicked.connect(id => {
                let current = []
                for (let i = 0; i < view.count; ++i)
                    current.push(view.itemAt(i).isCurrentItem)
                selectionSeenInHandler.push([id, view.currentIndex, current])
            })
            return view
        }

        function test_chipLabel_data() {
            return [
                { tag: "count", count: 5, text: "Новые 5" },
                { tag: "zero", count: 0, text: "Новые 0" },
                { tag: "hidden count", count: -1, text: "Новые " },
                { tag: "name with placeholder", name: "50%2 off", count: 1, text: "50%2 off 1" },
                { tag: "markup as text", name: "<b>x</b>", count: 2, text: "<b>x</b> 2" }
            ]
        }

        function test_chipLabel(data) {
            const chip = createTemporaryObject(_chipComponent, _host, { count: data.count })
            if (data.name !== undefined)
                chip.statusName = data.name
            const label = labelOf(chip)
            compare(label.text, data.text)
            compare(label.textFormat, Text.PlainText)
            compare(label.font.pixelSize, 16)
            compare(label.font.weight, Font.DemiBold)
            verify(Qt.colorEqual(label.color, Theme.colorTextPrimary))
        }

        function test_chipLook() {
            const chip = createTemporaryObject(_chipComponent, _host)
            const row = chip.children[1]
            compare(chip.height, 40)
            compare(row.x, 16)
            tryCompare(chip, "width", labelOf(chip).implicitWidth + 8 + 8 + 32)
            const withDot = chip.width
            const dot = dotOf(chip)
            compare(dot.width, 8)
            compare(dot.radius, 4)
            verify(Qt.colorEqual(dot.color, "#64CC64"))
            chip.color = "transparent"
            verify(!dot.visible)
            tryCompare(chip, "width", withDot - 16)
            const border = borderOf(chip)
            verify(Qt.colorEqual(border.color, Theme.colorSelected))
            compare(border.radius, 12)
            compare(border.border.width, 2)
            verify(Qt.colorEqual(border.border.color, "transparent"))
            chip.isCurrentItem = true
            verify(Qt.colorEqual(border.border.color, Theme.colorBrand))
            compare(border.border.width, 2)
        }

        function test_chipClick() {
            const chip = createTemporaryObject(_chipComponent, _host)
            _clickSpy.target = chip
            mouseClick(chip)
            compare(_clickSpy.count, 1)
        }

        function test_chipAsListViewDelegate() {
            const list = createTemporaryObject(_listViewComponent, _root)
            list.forceLayout()
            compare([0, 1, 2].map(i => Qt.colorEqual(borderOf(list.itemAtIndex(i)).border.color, Theme.colorBrand)),
                    [true, false, false])
            list.currentIndex = 2
            verify(Qt.colorEqual(borderOf(list.itemAtIndex(2)).border.color, Theme.colorBrand))
            verify(Qt.colorEqual(borderOf(list.itemAtIndex(0)).border.color, "transparent"))
        }

        function test_viewFromRoles() {
            const view = createView(_viewComponent)
            compare(view.count, 3)
            compare(findChild(view, "repeater").count, 3)
            compare(view.height, 40)
            const chips = [0, 1, 2].map(i => view.itemAt(i))
            compare(chips.map(chip => labelOf(chip).text), ["Новые 3", "Готовятся 0", "Отменены "])
            compare(chips.map(chip => dotOf(chip).visible), [true, false, true])
            verify(Qt.colorEqual(chips[2].color, "#EC4D74"))
            compare(chips.map(chip => chip.height), [40, 40, 40])
            compare(chips.map(chip => chip.isCurrentItem), [true, false, false])
            const row = chips[0].parent
            tryCompare(chips[2], "x", chips[0].width + chips[1].width + 4)
            compare(row.width, chips[0].width + chips[1].width + chips[2].width + 4)
            compare(view.width, row.width)
            compare(view.contentWidth, row.width)
            compare(view.itemAt(3), null)
        }

        function test_clickSelectsThenTells_data() {
            return [
                { tag: "KXChipsView", component: _viewComponent },
                { tag: "MKXChipsView", component: _flowComponent }
            ]
        }

        function test_clickSelectsThenTells(data) {
            const view = createView(data.component)
            const chip = view.itemAt(2)
            tryVerify(() => chip.width > 0 && chip.x > 0)
            mouseClick(chip)
            compare(view.currentIndex, 2)
            compare(selectionSeenInHandler, [[13, 2, [false, false, true]]])
            mouseClick(chip)
            compare(_clickSpy.count, 2)
            compare(selectionSeenInHandler[1], [13, 2, [false, false, true]])
            mouseClick(view.itemAt(0))
            compare(selectionSeenInHandler[2], [11, 0, [true, false, false]])
        }

        function test_hostIndex_data() {
            return [
                { tag: "KXChipsView, none", component: _viewComponent, index: -1, current: [false, false, false] },
                { tag: "KXChipsView, past the end", component: _viewComponent, index: 7, current: [false, false, false] },
                { tag: "KXChipsView, second", component: _viewComponent, index: 1, current: [false, true, false] },
                { tag: "MKXChipsView, none", component: _flowComponent, index: -1, current: [false, false, false] }
            ]
        }

        function test_hostIndex(data) {
            const view = createView(data.component)
            view.currentIndex = data.index
            compare([0, 1, 2].map(i => view.itemAt(i).isCurrentItem), data.current)
            compare(_clickSpy.count, 0)
        }

        function test_missingRoles() {
            const view = createView(_viewComponent, { model: _textOnly })
            const chip = view.itemAt(0)
            compare(chip.statusName, "Все")
            compare(chip.count, 0)
            compare(labelOf(chip).text, "Все 0")
            verify(dotOf(chip).visible, "only transparent hides the dot")
            mouseClick(chip)
            compare(_clickSpy.count, 1)
            compare(_clickSpy.signalArguments[0][0], undefined)
        }

        function test_noModel_data() {
            return [
                { tag: "KXChipsView", component: _viewComponent },
                { tag: "MKXChipsView", component: _flowComponent }
            ]
        }

        function test_noModel(data) {
            const view = createView(data.component, { model: undefined })
            compare(view.count, 0)
            if (data.component === _viewComponent) {
                compare(view.width, 0)
                compare(view.height, 40)
            } else {
                compare(view.height, 0)
            }
        }

        function test_narrowViewFlicks() {
            const view = createView(_viewComponent)
            const full = view.width
            view.width = 100
            compare(view.contentWidth, full)
            verify(!view.clip)
            mouseDrag(view, 90, 20, -80, 0)
            tryVerify(() => view.contentX > 0, 2000, "dragged sideways: " + view.contentX)
        }

        function test_replacedDelegate() {
            const view = createView(_viewComponent)
            view.delegate = _plainDelegate
            compare(view.count, 3)
            compare(view.itemAt(0).width, 10)
        }

        function test_flowWraps() {
            const holder = createTemporaryObject(_itemComponent, _root, { width: 1000 })
            const view = createView(_flowComponent, {}, holder)
            compare(view.width, 1000)
            const chips = [0, 1, 2].map(i => view.itemAt(i))
            tryCompare(chips[1], "x", chips[0].width + 8)
            compare(view.height, 40)
            // Narrower than two chips: one line each, 8 apart.
            holder.width = Math.max(chips[0].width, chips[1].width, chips[2].width) + 1
            tryCompare(chips[2], "y", 96)
            compare(chips.map(chip => chip.x), [0, 0, 0])
            tryCompare(view, "height", 136)
            // Narrower than one chip still places it.
            holder.width = 10
            tryCompare(chips[1], "y", 48)
            compare(chips.map(chip => chip.height), [40, 40, 40])
        }

        Component {
            id: _itemComponent
            Item {
                height: 300
            }
        }
    }
}
