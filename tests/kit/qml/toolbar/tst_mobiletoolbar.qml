import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 800
    height: 400

    Component {
        id: _barComponent
        MKXToolBar {
            width: 400
        }
    }

    ListModel {
        id: _threeRows
        ListElement { title: "Все" }
        ListElement { title: "Мои" }
        ListElement { title: "Чужие" }
    }

    SignalSpy {
        id: _clickSpy
        signalName: "clicked"
    }

    TestCase {
        name: "MKXToolBar"
        when: windowShown

        property var indexSeenInHandler: []

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            Theme.theme = "dark"
            _clickSpy.clear()
            _clickSpy.target = null
            indexSeenInHandler = []
        }

        function createBar(props) {
            const bar = createTemporaryObject(_barComponent, _root, props)
            verify(bar)
            _clickSpy.target = bar
            bar.clicked.connect(index => indexSeenInHandler.push([index, bar.currentIndex]))
            return bar
        }

        function tabAt(bar, i) {
            const list = bar.contentItem.children[0]
            list.forceLayout()
            return list.itemAtIndex(i)
        }

        function highlightOf(bar) {
            return findChild(bar.background, "highlight")
        }

        function expectSlide(bar, x, width) {
            const highlight = highlightOf(bar)
            const start = Date.now()
            let between = false
            tryVerify(() => {
                if (highlight.x !== x || highlight.width !== width) {
                    between = true
                    return false
                }
                return true
            }, 2000, "highlight reaches x " + x + " width " + width + ", at " + highlight.x + " " + highlight.width)
            verify(between, "the highlight moved in steps")
            verify(Date.now() - start >= 100, "the move took about 150 ms: " + (Date.now() - start))
        }

        function settle(bar) {
            const highlight = highlightOf(bar)
            tryVerify(() => highlight.x === Math.max(0, bar.currentIndex) * bar.tabWidth
                      && highlight.width === (bar.currentIndex >= 0 ? bar.tabWidth : 0), 2000)
        }

        function test_tabCount_data() {
            return [
                { tag: "default", model: undefined, useDefault: true, tabCount: 2, currentIndex: 0 },
                { tag: "empty array", model: [], tabCount: 1, currentIndex: -1 },
                { tag: "null", model: null, tabCount: 1, currentIndex: -1 },
                { tag: "three texts", model: ["a", "b", "c"], tabCount: 3, currentIndex: 0 },
                { tag: "list model", listModel: true, tabCount: 3, currentIndex: 0 },
                { tag: "a number", model: 5, tabCount: 1, currentIndex: 0 }
            ]
        }

        function test_tabCount(data) {
            let props = {}
            if (data.listModel)
                props.model = _threeRows
            else if (!data.useDefault)
                props.model = data.model
            const bar = createBar(props)
            compare(bar.tabCount, data.tabCount)
            compare(bar.tabWidth, 400 / data.tabCount)
            compare(bar.currentIndex, data.currentIndex)
            settle(bar)
            compare(highlightOf(bar).width, data.currentIndex >= 0 ? 400 / data.tabCount : 0)
        }

        // A list model's single role reaches the tab as its model data.
        function test_listModelTexts() {
            const bar = createBar({ model: _threeRows })
            const texts = [0, 1, 2].map(i => tabAt(bar, i).contentItem.text)
            compare(texts, ["Все", "Мои", "Чужие"])
            compare(tabAt(bar, 2).x, 400 * 2 / 3)
            compare(tabAt(bar, 2).width, 400 / 3)
        }

        function test_toolbarWidth_data() {
            return [
                { tag: "300", toolbarWidth: 300, tab: 100 },
                { tag: "zero ignored", toolbarWidth: 0, tab: 400 / 3 },
                { tag: "negative ignored", toolbarWidth: -5, tab: 400 / 3 }
            ]
        }

        function test_toolbarWidth(data) {
            const bar = createBar({ model: ["a", "b", "c"], toolbarWidth: data.toolbarWidth })
            compare(bar.effectiveWidth, data.toolbarWidth > 0 ? data.toolbarWidth : 400)
            compare(bar.tabWidth, data.tab)
            compare(tabAt(bar, 2).x, 2 * data.tab)
            compare(tabAt(bar, 2).width, data.tab)
            compare(bar.width, 400)
            settle(bar)
            compare(highlightOf(bar).width, data.tab)
        }

        function test_clicks() {
            const bar = createBar({ model: ["a", "b", "c", "d"] })
            settle(bar)
            mouseClick(tabAt(bar, 3))
            compare(indexSeenInHandler, [[3, 3]])
            expectSlide(bar, 300, 100)
            mouseClick(tabAt(bar, 3))
            compare(indexSeenInHandler, [[3, 3], [3, 3]])
            compare(highlightOf(bar).x, 300)
        }

        function test_hostIndexAndNewModel() {
            const bar = createBar({ model: ["a", "b", "c", "d"] })
            settle(bar)
            bar.currentIndex = 2
            expectSlide(bar, 200, 100)
            bar.currentIndex = -1
            expectSlide(bar, 0, 0)
            bar.currentIndex = 1
            settle(bar)
            bar.model = ["x", "y"]
            compare(bar.currentIndex, 0)
            expectSlide(bar, 0, 200)
            compare(_clickSpy.count, 0)
        }

        function test_resize() {
            const bar = createBar({ model: ["a", "b"] })
            bar.currentIndex = 1
            settle(bar)
            bar.width = 600
            compare(tabAt(bar, 1).width, 300)
            compare(tabAt(bar, 1).x, 300)
            expectSlide(bar, 300, 300)
        }

        function test_textColours_data() {
            return [
                { tag: "dark", theme: "dark", current: Theme.colorTextPrimary, other: Theme.colorTextPrimary },
                { tag: "light", theme: "light", current: Theme.colorTextButton, other: Theme.colorTextDark }
            ]
        }

        function test_textColours(data) {
            Theme.theme = data.theme
            const bar = createBar({ model: ["a", "b", "c"] })
            bar.currentIndex = 1
            const colours = [0, 1, 2].map(i => tabAt(bar, i).contentItem.color)
            verify(Qt.colorEqual(colours[0], data.other), "tab 0: " + colours[0])
            verify(Qt.colorEqual(colours[1], data.current), "tab 1: " + colours[1])
            verify(Qt.colorEqual(colours[2], data.other), "tab 2: " + colours[2])
            bar.currentIndex = -1
            verify(Qt.colorEqual(tabAt(bar, 1).contentItem.color, data.theme === "dark" ? Theme.colorTextPrimary
                                                                                       : Theme.colorTextDark))
        }

        function test_disabled() {
            const bar = createBar({ model: ["a", "b"] })
            bar.enabled = false
            compare(bar.opacity, 0.5)
            mouseClick(tabAt(bar, 1))
            compare(_clickSpy.count, 0)
            compare(bar.currentIndex, 0)
        }
    }
}
