import QtQuick
import QtQuick.Controls.Basic
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 600
    height: 400

    readonly property var languages: [
        { title: "Русский", code: "ru-RU" },
        { title: "English", code: "en-US" }
    ]

    // The language key as the keyboard holds it, with a neighbour key.
    KXKeyboardButton {
        id: _languageKey
        x: 100
        y: 250
        width: 60
        height: 50

        KXLanguagePopup {
            id: _popup
            y: -height - DpiSettings.scaling(8)
            model: _root.languages
            onClicked: code => _host.codes.push(code)
        }
    }

    KXKeyboardButton {
        id: _otherKey
        x: 300
        y: 250
        width: 60
        height: 50
        text: "Q"
    }

    Component {
        id: _popupComponent
        KXLanguagePopup {}
    }

    QtObject {
        id: _host
        property var codes: []
    }

    SignalSpy {
        id: _otherSpy
        target: _otherKey
        signalName: "clicked"
    }

    TestCase {
        name: "KXLanguagePopup"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function init() {
            _host.codes = []
            _otherSpy.clear()
            _popup.open()
            tryCompare(_popup, "opened", true)
        }

        function cleanup() {
            _popup.close()
            tryCompare(_popup, "visible", false)
            Theme.isEnabledEffects = false
        }

        function row(popup, index) {
            return popup.contentItem.itemAtIndex(index)
        }

        function compareColor(actual, expected, what) {
            verify(Qt.colorEqual(actual, expected), what + ": " + actual + " instead of " + expected)
        }

        function test_look() {
            compare(_popup.width, 150)
            compare(_popup.height, 50)
            compare(_popup.y, -58)
            compare(_popup.x, 0)
            compare(_popup.padding, 0)
            verify(!_popup.modal)
            verify(!_popup.dim)
            compare(_popup.closePolicy, Popup.CloseOnPressOutsideParent)
            compareColor(_popup.background.color, "#353535", "background")
            compare(_popup.background.radius, 8)
            verify(!_popup.contentItem.interactive)
            for (let i = 0; i < 2; ++i) {
                const label = row(_popup, i)
                compare(label.text, _root.languages[i].title)
                compare(label.height, 25)
                compare(label.width, 150)
                compare(label.y, 25 * i)
                compare(label.leftPadding, 8)
                compare(label.textFormat, Text.PlainText)
                compareColor(label.color, "#FFFFFF", "row text")
            }
        }

        function test_click_data() {
            return [
                { tag: "first", index: 0, code: "ru-RU" },
                { tag: "second", index: 1, code: "en-US" }
            ]
        }

        function test_click(data) {
            mouseClick(row(_popup, data.index), 20, 12)
            compare(_host.codes, [data.code])
            verify(_popup.opened)
        }

        function test_pressAndSlideOff() {
            const label = row(_popup, 0)
            mousePress(label, 20, 12)
            compareColor(label.color, "#4389CB", "pressed")
            mouseMove(label, 200, 12)
            compareColor(label.color, "#FFFFFF", "slid off")
            mouseRelease(label, 200, 12)
            compare(_host.codes, [])
            verify(_popup.opened)
        }

        function test_touchRow() {
            const label = row(_popup, 1)
            const touch = touchEvent(label)
            touch.press(0, label, 20, 12).commit()
            compareColor(label.color, "#4389CB", "touched")
            touch.release(0, label, 20, 12).commit()
            compare(_host.codes, ["en-US"])
        }

        function test_staysOpen_data() {
            return [
                { tag: "press on the parent key", item: _languageKey, x: 30, y: 25 },
                { tag: "press inside the popup's background", item: _languageKey, x: 140, y: -30 }
            ]
        }

        function test_staysOpen(data) {
            mouseClick(data.item, data.x, data.y)
            wait(50)
            verify(_popup.opened)
        }

        function test_escapeDoesNotClose() {
            keyClick(Qt.Key_Escape)
            wait(50)
            verify(_popup.opened)
        }

        function test_pressOnAnotherKeyClosesAndActs() {
            mousePress(_otherKey, 30, 25)
            compare(_otherSpy.count, 1)
            mouseRelease(_otherKey, 30, 25)
            tryCompare(_popup, "visible", false)
        }

        function test_pressOnEmptySpaceCloses() {
            mouseClick(_root, 500, 50)
            tryCompare(_popup, "visible", false)
        }

        function test_manyRowsScroll() {
            let rows = []
            for (let i = 0; i < 10; ++i)
                rows.push({ title: "Язык " + i, code: "c" + i })
            const popup = createTemporaryObject(_popupComponent, _root, { model: rows, x: 20, y: 20 })
            popup.open()
            tryCompare(popup, "opened", true)
            compare(popup.height, 150)
            const list = popup.contentItem
            verify(list.interactive)
            verify(list.clip)
            compare(list.contentY, 0)
            mouseDrag(list, 50, 140, 0, -100)
            tryVerify(() => list.contentY > 0)
            verify(list.contentY <= 250 - 150)
        }

        function test_emptyModel() {
            const popup = createTemporaryObject(_popupComponent, _root, { model: [] })
            popup.open()
            tryCompare(popup, "opened", true)
            compare(popup.height, 0)
            compare(popup.width, 150)
        }

        // A host's null row keeps its place, shows nothing and the other rows still work.
        function test_nullRow_data() {
            const ru = _root.languages[0]
            const en = _root.languages[1]
            return [
                { tag: "first", model: [null, ru, en], pick: 2, code: "en-US" },
                { tag: "middle", model: [ru, null, en], pick: 2, code: "en-US" },
                { tag: "last", model: [ru, en, null], pick: 0, code: "ru-RU" }
            ]
        }

        function test_nullRow(data) {
            failOnWarning(/.*/)
            let codes = []
            const popup = createTemporaryObject(_popupComponent, _root, { model: data.model, x: 20, y: 20 })
            popup.clicked.connect(code => codes.push(code))
            popup.open()
            tryCompare(popup, "opened", true)
            compare(popup.height, 75)
            for (let i = 0; i < data.model.length; ++i) {
                const label = row(popup, i)
                compare(label.visible, data.model[i] !== null, "row " + i)
                compare(label.y, 25 * i)
                if (data.model[i])
                    compare(label.text, data.model[i].title)
            }
            mouseClick(row(popup, data.pick), 20, 12)
            compare(codes, [data.code])
        }

        function test_shadowFollowsEffects() {
            verify(!_popup.background.layer.enabled)
            Theme.isEnabledEffects = true
            verify(_popup.background.layer.enabled)
            verify(_popup.background.layer.effect)
            Theme.isEnabledEffects = false
            verify(!_popup.background.layer.enabled)
        }
    }
}
