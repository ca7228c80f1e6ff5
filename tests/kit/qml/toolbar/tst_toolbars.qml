import QtQuick
import QtTest
import kx3UiKit

// What both tool bars share: the fill and highlight, the tab names, and choosing by click only.
Item {
    id: _root
    width: 800
    height: 400

    Component {
        id: _barComponent
        KXToolBar {
            width: 400
        }
    }

    Component {
        id: _mobileComponent
        MKXToolBar {
            width: 400
        }
    }

    SignalSpy {
        id: _clickSpy
        signalName: "clicked"
    }

    TestCase {
        name: "ToolBars"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            _clickSpy.clear()
            _clickSpy.target = null
        }

        function init_data() {
            return [
                { tag: "KXToolBar", component: _barComponent, name: tab => tab.contentItem.children[0].children[0] },
                { tag: "MKXToolBar", component: _mobileComponent, name: tab => tab.contentItem }
            ]
        }

        function createBar(data, props) {
            const bar = createTemporaryObject(data.component, _root, props)
            verify(bar)
            _clickSpy.target = bar
            return bar
        }

        function tabAt(bar, i) {
            const list = bar.contentItem.children[0]
            list.forceLayout()
            return list.itemAtIndex(i)
        }

        function test_look(data) {
            const bar = createBar(data, { model: ["a", "b"], backgroundColor: "#123456" })
            verify(Qt.colorEqual(bar.background.color, "#123456"))
            compare(bar.background.radius, 12)
            const highlight = findChild(bar.background, "highlight")
            verify(Qt.colorEqual(highlight.color, Theme.colorBrand))
            compare(highlight.radius, 12)
            compare(highlight.height, 40)
            tryCompare(highlight, "width", 200)
            compare(tabAt(bar, 1).height, 40)
        }

        function test_namesArePlainTextInTheBarsFont(data) {
            const bar = createBar(data, { model: ["<b>x</b>", "y"], fontPixelSize: 20, fontWeight: Font.Light })
            const name = data.name(tabAt(bar, 0))
            compare(name.text, "<b>x</b>")
            compare(name.textFormat, Text.PlainText)
            compare(name.font.pixelSize, 20)
            compare(name.font.weight, Font.Light)
            compare(name.horizontalAlignment, Text.AlignHCenter)
            compare(name.verticalAlignment, Text.AlignVCenter)
        }

        function test_keysSelectNothing(data) {
            const bar = createBar(data, { model: ["a", "b"] })
            tabAt(bar, 1).forceActiveFocus()
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Return)
            compare(bar.currentIndex, 0)
            compare(_clickSpy.count, 0)
        }

        function test_clickReportsTheNewIndex(data) {
            const bar = createBar(data, { model: ["a", "b", "c"] })
            let seen = []
            bar.clicked.connect(index => seen.push([index, bar.currentIndex]))
            mouseClick(tabAt(bar, 2))
            mouseClick(tabAt(bar, 2))
            compare(seen, [[2, 2], [2, 2]])
        }
    }
}
