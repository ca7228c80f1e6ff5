import QtQuick
import QtTest
import kx3UiKit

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
        id: _fitComponent
        KXToolBar {
            fitToContent: true
        }
    }

    SignalSpy {
        id: _clickSpy
        signalName: "clicked"
    }

    TestCase {
        id: _case
        name: "KXToolBar"
        when: windowShown

        property var indexSeenInHandler: []

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            _clickSpy.clear()
            _clickSpy.target = null
            indexSeenInHandler = []
        }

        function createBar(component, props) {
            const bar = createTemporaryObject(component, _root, props)
            verify(bar)
            _clickSpy.target = bar
            bar.clicked.connect(index => indexSeenInHandler.push([index, bar.currentIndex]))
            return bar
        }

        function listOf(bar) {
            return bar.contentItem.children[0]
        }

        function buttonAt(bar, i) {
            const list = listOf(bar)
            list.forceLayout()
            return list.itemAtIndex(i)
        }

        function highlightOf(bar) {
            return findChild(bar.background, "highlight")
        }

        function nameOf(button) {
            return button.contentItem.children[0].children[0]
        }

        function counterOf(button) {
            return findChild(button, "counter")
        }

        // Waits for the highlight to reach its target, checking that it got there over time.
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
            const button = buttonAt(bar, bar.currentIndex)
            if (button)
                tryVerify(() => highlight.x === button.x && highlight.width === button.implicitWidth, 2000)
        }

        function test_defaults() {
            const bar = createBar(_barComponent)
            compare(bar.model, ["left", "right"])
            compare(bar.currentIndex, 0)
            compare(bar.height, 40)
            compare(bar.fitToContent, false)
            compare(bar.itemPadding, 24)
            compare(bar.fontPixelSize, 16)
            compare(bar.fontWeight, Font.DemiBold)
            verify(Qt.colorEqual(bar.background.color, Theme.colorBackgroundBasic))
            compare(bar.background.radius, 12)
            compare(nameOf(buttonAt(bar, 1)).text, "right")
            compare(buttonAt(bar, 1).x, 200)
            compare(buttonAt(bar, 1).width, 200)
            verify(Qt.colorEqual(highlightOf(bar).color, Theme.colorBrand))
            settle(bar)
            compare(highlightOf(bar).height, 40)
        }

        function test_entries_data() {
            return [
                { tag: "text", entry: "Зал", name: "Зал", counter: false },
                { tag: "number as text", entry: 7, name: "7", counter: false },
                { tag: "object with number", entry: { name: "Заказы", number: 12 }, name: "Заказы", counter: true, counterText: "12" },
                { tag: "number zero", entry: { name: "Новые", number: 0 }, name: "Новые", counter: true, counterText: "0" },
                { tag: "no number", entry: { name: "Все" }, name: "Все", counter: false },
                { tag: "no name", entry: { number: 3 }, name: "", counter: true, counterText: "3" },
                { tag: "null", entry: null, name: "", counter: false },
                { tag: "markup", entry: { name: "<b>x</b>", number: "<i>1</i>" }, name: "<b>x</b>", counter: true,
                  counterText: "<i>1</i>" }
            ]
        }

        function test_entries(data) {
            failOnWarning(/.*/)
            const bar = createBar(_barComponent, { model: ["first", data.entry] })
            const button = buttonAt(bar, 1)
            verify(button)
            compare(button.hasCounter, data.counter)
            const name = nameOf(button)
            compare(name.text, data.name)
            compare(name.textFormat, Text.PlainText)
            verify(Qt.colorEqual(name.color, Theme.colorTextPrimary))
            const counter = counterOf(button)
            compare(counter.visible, data.counter)
            if (data.counter) {
                compare(counter.children[0].text, data.counterText)
                verify(Qt.colorEqual(counter.color, Theme.colorBackgroundLight))
            }
        }

        function test_counterShape() {
            const bar = createBar(_fitComponent, { model: [{ name: "a", number: 5 }, { name: "b", number: 123456 }] })
            const round = counterOf(buttonAt(bar, 0))
            compare(round.height, 20)
            compare(round.width, 20)
            compare(round.radius, 10)
            const wide = counterOf(buttonAt(bar, 1))
            compare(wide.width, wide.children[0].implicitWidth + 8)
            verify(wide.width > 20)
        }

        function test_clickMovesTheHighlight() {
            const bar = createBar(_barComponent, { model: ["a", "b", "c", "d"] })
            settle(bar)
            mouseClick(buttonAt(bar, 2))
            compare(bar.currentIndex, 2)
            compare(_clickSpy.count, 1)
            compare(indexSeenInHandler, [[2, 2]])
            expectSlide(bar, 200, 100)
            mouseClick(buttonAt(bar, 0))
            compare(indexSeenInHandler, [[2, 2], [0, 0]])
            expectSlide(bar, 0, 100)
        }

        function test_clickOnTheCurrentButton() {
            const bar = createBar(_barComponent, { model: ["a", "b"] })
            settle(bar)
            mouseClick(buttonAt(bar, 0))
            mouseClick(buttonAt(bar, 0))
            compare(_clickSpy.count, 2)
            compare(indexSeenInHandler, [[0, 0], [0, 0]])
            compare(highlightOf(bar).x, 0)
            compare(highlightOf(bar).width, 200)
        }

        function test_hostSetsTheIndex() {
            const bar = createBar(_barComponent, { model: ["a", "b", "c", "d"] })
            settle(bar)
            bar.currentIndex = 3
            expectSlide(bar, 300, 100)
            bar.currentIndex = -1
            expectSlide(bar, 0, 0)
            compare(_clickSpy.count, 0)
        }

        function test_newModelSelectsTheFirst() {
            const bar = createBar(_barComponent, { model: ["a", "b", "c"] })
            bar.currentIndex = 2
            settle(bar)
            bar.model = ["x", "y", "z", "w"]
            compare(bar.currentIndex, 0)
            expectSlide(bar, 0, 100)
            bar.model = []
            compare(bar.currentIndex, -1)
            compare(_clickSpy.count, 0)
        }

        function test_emptyModel() {
            const bar = createBar(_barComponent, { model: [] })
            compare(bar.currentIndex, -1)
            compare(listOf(bar).count, 0)
            compare(highlightOf(bar).width, 0)
            compare(highlightOf(bar).x, 0)
        }

        function test_noWidthWithoutFit() {
            const bar = createTemporaryObject(_fitComponent, _root, { fitToContent: false })
            compare(bar.implicitWidth, 0)
            compare(bar.width, 0)
            compare(buttonAt(bar, 0).width, 0)
        }

        function test_fitToContent() {
            const bar = createBar(_fitComponent, { model: ["a", { name: "bb" }, "ccc"] })
            let sum = 0
            for (let i = 0; i < 3; ++i) {
                const button = buttonAt(bar, i)
                compare(button.width, button.contentItem.children[0].implicitWidth + 48)
                compare(button.x, sum)
                sum += button.width
            }
            tryCompare(bar, "width", sum)
            settle(bar)
            const before = bar.width
            bar.model = ["a", { name: "bb", number: 4 }, "ccc"]
            tryCompare(bar, "width", before + 8 + 20)
            bar.itemPadding = 10
            tryCompare(bar, "width", before + 28 - 3 * 28)
        }

        function test_resizeMovesTheHighlightWithItsButton() {
            const bar = createBar(_barComponent, { model: ["a", "b"] })
            bar.currentIndex = 1
            settle(bar)
            bar.width = 600
            compare(buttonAt(bar, 1).x, 300)
            compare(buttonAt(bar, 1).width, 300)
            expectSlide(bar, 300, 300)
        }

        function test_disabled() {
            const bar = createBar(_barComponent, { model: ["a", "b"] })
            settle(bar)
            bar.enabled = false
            compare(bar.opacity, 0.5)
            mouseClick(buttonAt(bar, 1))
            compare(_clickSpy.count, 0)
            compare(bar.currentIndex, 0)
            bar.enabled = true
            compare(bar.opacity, 1)
            mouseClick(buttonAt(bar, 1))
            compare(_clickSpy.count, 1)
        }

        function test_keysSelectNothing() {
            const bar = createBar(_barComponent, { model: ["a", "b"] })
            const button = buttonAt(bar, 1)
            button.forceActiveFocus()
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Right)
            compare(bar.currentIndex, 0)
            compare(_clickSpy.count, 0)
        }
    }
}
