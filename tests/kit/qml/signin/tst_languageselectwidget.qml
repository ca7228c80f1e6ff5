import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 800
    height: 900

    readonly property var languages: [
        { name: "Русский", action: "ru" },
        { name: "English", action: "en" },
        { name: "Қазақ тілі", action: "kk" }
    ]

    Component {
        id: _pageComponent
        LanguageSelectWidget {
            width: 400
            height: 800
        }
    }

    SignalSpy {
        id: _selectedSpy
        signalName: "languageSelected"
    }

    SignalSpy {
        id: _backSpy
        signalName: "backClicked"
    }

    TestCase {
        name: "LanguageSelectWidget"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            _selectedSpy.clear()
            _backSpy.clear()
        }

        function createPage(props) {
            const page = createTemporaryObject(_pageComponent, _root, props || {})
            verify(page)
            _selectedSpy.target = page
            _backSpy.target = page
            return page
        }

        function list(page) {
            return findChild(page, "languageselectwidget.list")
        }

        function radio(page, index) {
            const row = list(page).itemAtIndex(index)
            verify(row, "row " + index)
            return row.children[0]
        }

        function marks(page) {
            let result = []
            for (let i = 0; i < list(page).count; ++i)
                result.push(radio(page, i).checked)
            return result
        }

        function save(page) {
            mouseClick(findChild(page, "languageselectwidget.save_button"))
        }

        function test_marksFollowAction_data() {
            return [
                { tag: "current", action: "en", marks: [false, true, false] },
                { tag: "none", action: "", marks: [false, false, false] },
                { tag: "matching no row", action: "de", marks: [false, false, false] }
            ]
        }

        function test_marksFollowAction(data) {
            const page = createPage({ model: _root.languages, action: data.action })
            tryCompare(list(page), "count", 3)
            compare(marks(page), data.marks)
        }

        function test_clickMarksAndSaveEmits() {
            const page = createPage({ model: _root.languages, action: "ru" })
            tryCompare(list(page), "count", 3)
            mouseClick(radio(page, 2))
            compare(page.action, "kk")
            compare(marks(page), [false, false, true])
            compare(_selectedSpy.count, 0, "a click emits nothing")
            mouseClick(radio(page, 2))
            compare(marks(page), [false, false, true], "the marked row stays marked")
            save(page)
            compare(_selectedSpy.count, 1)
            compare(_selectedSpy.signalArguments[0][0], "kk")
        }

        function test_saveWithoutChoice_data() {
            return [
                { tag: "host value", action: "en", expected: "en" },
                { tag: "none", action: "", expected: "" }
            ]
        }

        function test_saveWithoutChoice(data) {
            const page = createPage({ model: _root.languages, action: data.action })
            save(page)
            compare(_selectedSpy.signalArguments[0][0], data.expected)
        }

        function test_emptyModel() {
            const page = createPage({ action: "ru" })
            compare(list(page).count, 0)
            save(page)
            compare(_selectedSpy.signalArguments[0][0], "ru")
        }

        // A host's null row keeps its place and shows nothing; the others mark and save as usual.
        function test_nullRows_data() {
            const l = _root.languages
            return [
                { tag: "first", model: [null, l[0], l[1]], action: "ru", marks: [false, true, false], pick: 2, saved: "en" },
                { tag: "middle", model: [l[0], null, l[2]], action: "kk", marks: [false, false, true], pick: 0, saved: "ru" },
                { tag: "only", model: [null], action: "ru", marks: [false], pick: -1, saved: "ru" }
            ]
        }

        function test_nullRows(data) {
            failOnWarning(/.*/)
            const page = createPage({ model: data.model, action: data.action })
            tryCompare(list(page), "count", data.model.length)
            compare(marks(page), data.marks)
            for (let i = 0; i < data.model.length; ++i) {
                compare(list(page).itemAtIndex(i).visible, data.model[i] !== null, "row " + i)
                compare(list(page).itemAtIndex(i).y, 40 * i)
            }
            if (data.pick >= 0)
                mouseClick(radio(page, data.pick))
            save(page)
            compare(_selectedSpy.signalArguments[0][0], data.saved)
        }

        function test_sameActionTwice() {
            const page = createPage({ model: [{ name: "Русский", action: "ru" }, { name: "Russian", action: "ru" }],
                                      action: "ru" })
            tryCompare(list(page), "count", 2)
            compare(marks(page), [true, true])
        }

        function test_numericActions() {
            const page = createPage({ model: [{ name: "One", action: 1 }, { name: "Two", action: 2 }] })
            tryCompare(list(page), "count", 2)
            mouseClick(radio(page, 1))
            compare(page.action, "2")
            compare(marks(page), [false, false], "text does not equal the number")
            save(page)
            compare(_selectedSpy.signalArguments[0][0], "2")
        }

        function test_scrolling_data() {
            return [
                { tag: "eleven rows", rows: 11, scrolls: false },
                { tag: "twelve rows", rows: 12, scrolls: true }
            ]
        }

        function test_scrolling(data) {
            let model = []
            for (let i = 0; i < data.rows; ++i)
                model.push({ name: "Язык " + i, action: "l" + i })
            const page = createPage({ model: model })
            const view = list(page)
            tryCompare(view, "count", data.rows)
            compare(view.interactive, data.scrolls)
            mouseDrag(view, 100, 400, 0, -200)
            if (data.scrolls)
                tryVerify(() => view.contentY > 0)
            else
                compare(view.contentY, 0)
        }

        function test_longNameElided() {
            const page = createPage({ model: [{ name: "Очень длинное название языка ".repeat(5), action: "x" }] })
            tryCompare(list(page), "count", 1)
            const button = radio(page, 0)
            compare(button.x, 12)
            compare(button.width, 400 - 48 - 24)
            verify(button.contentItem.truncated)
        }

        function test_backKeepsAction() {
            const page = createPage({ model: _root.languages, action: "ru" })
            tryCompare(list(page), "count", 3)
            mouseClick(radio(page, 1))
            mouseClick(findChild(page, "languageselectwidget.back_button"))
            compare(_backSpy.count, 1)
            compare(_selectedSpy.count, 0)
            compare(page.action, "en")
        }

        // The header's back button keeps the button's own fill and pressed fill; the title is bold.
        function test_header() {
            const page = createPage({ model: _root.languages })
            const back = findChild(page, "languageselectwidget.back_button")
            compare(back.mapToItem(page, 0, 0).y, 24 + (48 - 32) / 2)
            verify(Qt.colorEqual(back.color, Theme.colorBackgroundBasic), String(back.color))
            mousePress(back)
            verify(Qt.colorEqual(back.color, Theme.colorBackgroundMain), "pressed: " + back.color)
            mouseRelease(back)
            verify(Qt.colorEqual(back.color, Theme.colorBackgroundBasic), "released: " + back.color)
            const title = back.parent.children[1]
            compare(title.text, "Выбор языка")
            compare(title.font.bold, true)
            compare(title.height, 32)
        }

        function test_hostMovesMark() {
            const page = createPage({ model: _root.languages, action: "ru" })
            tryCompare(list(page), "count", 3)
            page.action = "kk"
            compare(marks(page), [false, false, true])
        }

        function test_layout() {
            const page = createPage({ model: _root.languages })
            const view = list(page)
            compare(view.x, 24)
            compare(view.y, 92)
            compare(view.height, 460)
            const button = findChild(page, "languageselectwidget.save_button")
            compare(button.y, 800 - 24 - 56)
            compare(button.width, 400 - 48)
        }
    }
}
