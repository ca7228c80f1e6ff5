import QtQuick
import QtQuick.Controls
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 800
    height: 600

    readonly property string icon: "qrc:/kx3uikit/icons/info-blue.svg"

    Item {
        id: _anchor
        x: 100
        y: 50
        width: 600
        height: 500
    }

    Component {
        id: _popupComponent
        KXPopup {}
    }

    Component {
        id: _headerComponent
        Rectangle {
            height: 40
            color: "#123456"
        }
    }

    Component {
        id: _hiddenHeaderComponent
        Rectangle {
            height: 40
            visible: false
        }
    }

    SignalSpy {
        id: _clickSpy
        signalName: "clicked"
    }

    TestCase {
        name: "KXPopup"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            _clickSpy.clear()
            _clickSpy.target = null
        }

        function rows(shown) {
            return shown.map((visible, i) => {
                let row = { icon: _root.icon, text: "Действие " + i, type: "action" + i }
                if (visible !== undefined)
                    row.visible = visible
                return row
            })
        }

        function openPopup(props) {
            const popup = createTemporaryObject(_popupComponent, _anchor, props ?? {})
            verify(popup)
            _clickSpy.target = popup
            popup.open()
            tryCompare(popup, "opened", true)
            return popup
        }

        function rowItems(popup) {
            const repeater = findChild(popup.contentItem, "repeater")
            let list = []
            for (let i = 0; i < repeater.count; ++i)
                list.push(repeater.itemAt(i))
            return list
        }

        function highlightedRows(popup) {
            return rowItems(popup).map(row => row.highlighted)
        }

        function test_keyboardSelection_data() {
            return [
                { tag: "three rows", shown: [undefined, undefined, undefined], steps: [0, 1, 2, 0] },
                { tag: "hidden at the start", shown: [false, true, true], steps: [1, 2, 1] },
                { tag: "hidden in the middle", shown: [true, false, true], steps: [0, 2, 0] },
                { tag: "hidden at the end", shown: [true, true, false], steps: [0, 1, 0] },
                { tag: "two hidden", shown: [false, true, false], steps: [1, 1] },
                { tag: "all hidden", shown: [false, false, false], steps: [-1, -1] },
                { tag: "empty", shown: [], steps: [-1, -1] }
            ]
        }

        function test_keyboardSelection(data) {
            const popup = openPopup({ model: rows(data.shown) })
            compare(popup.selected, -1)
            let emitted = []
            for (const expected of data.steps) {
                popup.next()
                compare(popup.selected, expected)
                if (expected >= 0)
                    compare(highlightedRows(popup)[expected], true)
                popup.keyEnterPressed()
                if (expected >= 0)
                    emitted.push("action" + expected)
            }
            compare(_clickSpy.count, emitted.length)
            for (let i = 0; i < emitted.length; ++i)
                compare(_clickSpy.signalArguments[i][0], emitted[i])
            verify(popup.visible, "the popup stays open")
        }

        function test_rowHiddenAfterSelection() {
            const popup = openPopup({ model: rows([true, true]) })
            popup.next()
            compare(popup.selected, 0)
            popup.model = rows([false, true])
            popup.keyEnterPressed()
            compare(_clickSpy.count, 0)
            popup.next()
            compare(popup.selected, 1)
        }

        function test_closedPopupIgnoresKeys() {
            const popup = createTemporaryObject(_popupComponent, _anchor, { model: rows([true, true]) })
            _clickSpy.target = popup
            popup.next()
            compare(popup.selected, -1)
            popup.selected = 1
            popup.keyEnterPressed()
            compare(_clickSpy.count, 0)
        }

        function test_closeClearsTheSelection() {
            const popup = openPopup({ model: rows([true, true, true]) })
            popup.next()
            popup.next()
            compare(popup.selected, 1)
            popup.close()
            tryCompare(popup, "visible", false)
            compare(popup.selected, -1)
            popup.open()
            tryCompare(popup, "opened", true)
            compare(highlightedRows(popup), [false, false, false])
            popup.next()
            compare(popup.selected, 0)
        }

        function test_selectedNamingNoRow() {
            const popup = openPopup({ model: rows([true, true]) })
            popup.selected = 5
            compare(highlightedRows(popup), [false, false])
            popup.keyEnterPressed()
            compare(_clickSpy.count, 0)
        }

        function test_tapEmitsAndStaysOpen() {
            const popup = openPopup({ model: rows([true, true, true]) })
            popup.next()
            const row = rowItems(popup)[2]
            mousePress(row)
            compare(highlightedRows(popup), [true, false, true])
            verify(Qt.colorEqual(row.color, popup.fieldColor))
            verify(Qt.colorEqual(row.children[0].children[0].color, Theme.colorBrand))
            mouseRelease(row)
            compare(_clickSpy.count, 1)
            compare(_clickSpy.signalArguments[0][0], "action2")
            compare(popup.selected, 0)
            verify(popup.visible)
            compare(highlightedRows(popup), [true, false, false])
        }

        function test_geometry_data() {
            return [
                { tag: "header and three rows", header: _headerComponent, shown: [true, true, true], height: 240 },
                { tag: "three rows", header: null, shown: [true, true, true], height: 192 },
                { tag: "hidden header", header: _hiddenHeaderComponent, shown: [true, true, true], height: 192 },
                { tag: "hidden row", header: _headerComponent, shown: [true, false, true], height: 184 },
                { tag: "empty", header: null, shown: [], height: 24 }
            ]
        }

        function test_geometry(data) {
            const popup = openPopup({ model: rows(data.shown), header: data.header })
            tryCompare(popup, "height", data.height)
            compare(popup.width, 336)
            compare(popup.x, 600 / 2 - 336 / 2)
            compare(popup.y, 0)
            compare(popup.background.radius, 12)
            verify(Qt.colorEqual(popup.background.color, Theme.colorBackgroundAdditive))
            const shownRows = rowItems(popup).filter(row => row.visible)
            let y = data.header && data.header !== _hiddenHeaderComponent ? 48 : 0
            for (const row of shownRows) {
                compare(row.y, y)
                compare(row.width, 312)
                compare(row.height, 56)
                y += 56
            }
            const column = popup.contentItem.children[0]
            compare(column.x, 16)
            compare(column.y, 12)
        }

        function test_rowLook() {
            failOnWarning(/.*/)
            const popup = openPopup({ model: [
                { icon: _root.icon, text: "С точкой", type: "a", points: 3 },
                { icon: _root.icon, text: "<b>Без</b>", type: "b", points: 0 },
                { type: "c" },
                null
            ] })
            const [dotted, plain, bare, empty] = rowItems(popup)
            verify(empty.visible, "a null row shows as an empty row")
            compare(empty.children[0].children[1].text, "")
            const tile = dotted.children[0].children[0]
            compare(tile.width, 32)
            compare(tile.radius, 6)
            verify(Qt.colorEqual(tile.color, Theme.colorBackgroundBasic))
            const picture = tile.children[0]
            tryCompare(picture, "status", Image.Ready)
            compare(picture.width, 24)
            compare(picture.x, 4)
            const dot = picture.children[0]
            verify(dot.visible)
            compare(dot.type, "dot")
            compare(dot.x, picture.width - dot.width / 2)
            verify(!plain.children[0].children[0].children[0].children[0].visible, "points 0 shows no dot")
            const label = plain.children[0].children[1]
            compare(label.text, "<b>Без</b>")
            compare(label.textFormat, Text.PlainText)
            compare(label.font.bold, true)
            compare(bare.children[0].children[1].text, "")
            verify(bare.visible)
        }

        function test_closePolicy() {
            const popup = openPopup({ model: rows([true]) })
            keyClick(Qt.Key_Escape)
            verify(popup.visible, "Escape does not close it")
            mouseClick(_anchor, 300, 450)
            verify(popup.visible, "a press inside the parent does not close it")
            mouseClick(_root, 20, 20)
            tryCompare(popup, "visible", false)
        }

        function test_modelessDimmer() {
            const popup = openPopup({ model: rows([true]) })
            compare(popup.modal, false)
            compare(popup.dim, true)
            const overlay = popup.Overlay.overlay
            let dimmer = null
            for (let i = 0; i < overlay.children.length; ++i) {
                const child = overlay.children[i]
                if (child.color !== undefined && Qt.colorEqual(child.color, "#80000000"))
                    dimmer = child
            }
            verify(dimmer, "the modeless dimmer is shown")
            compare(dimmer.width, _root.width)
        }
    }
}
