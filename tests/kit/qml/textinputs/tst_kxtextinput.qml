import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 600
    height: 400

    readonly property string exitIcon: "qrc:/kx3uikit/icons/exit-white.svg"

    Component {
        id: _inputComponent
        KXTextInput {}
    }

    Component {
        id: _customBefore
        Rectangle {
            objectName: "customBefore"
            width: 10
            height: 10
            color: "red"
        }
    }

    Rectangle {
        id: _focusSink
        x: 500
        width: 20
        height: 20
        activeFocusOnTab: true
    }

    SignalSpy {
        id: _editedSpy
        signalName: "textEdited"
    }

    SignalSpy {
        id: _finishedSpy
        signalName: "editingFinished"
    }

    SignalSpy {
        id: _afterSpy
        signalName: "afterIconClicked"
    }

    SignalSpy {
        id: _beforeSpy
        signalName: "beforeIconClicked"
    }

    TestCase {
        id: _case
        name: "KXTextInput"
        when: windowShown

        property var events: []

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            Theme.theme = "dark"
            Theme.isEnabledEffects = false
            for (const spy of [_editedSpy, _finishedSpy, _afterSpy, _beforeSpy]) {
                spy.clear()
                spy.target = null
            }
            events = []
        }

        function createInput(props) {
            const input = createTemporaryObject(_inputComponent, _root, props || {})
            verify(input)
            for (const spy of [_editedSpy, _finishedSpy, _afterSpy, _beforeSpy])
                spy.target = input
            return input
        }

        function afterSlot(input) {
            return findChild(input, "kxtextinput.after_slot")
        }

        function beforeSlot(input) {
            return findChild(input, "kxtextinput.before_slot")
        }

        function typeText(text) {
            for (const ch of text)
                keyClick(ch)
        }

        function test_defaults() {
            const input = createInput()
            compare(input.width, 289)
            compare(input.height, 56)
            compare(input.spacing, 4)
            compare(input.textField.height, 56)
            compare(input.textField.leftPadding, 12)
            compare(input.textField.rightPadding, 12)
            compare(input.valueFontSize, 16)
            verify(input.isEmpty)
            verify(Qt.colorEqual(input.textField.background.color, Theme.colorBackgroundBasic))
            compare(input.textField.background.border.width, 0)
        }

        function test_headerHeight_data() {
            return [
                { tag: "empty", header: "", fieldY: 0, height: 56 },
                { tag: "spaces only", header: "   ", fieldY: 0, height: 56 },
                { tag: "text", header: "Имя", fieldY: 28, height: 84 }
            ]
        }

        function test_headerHeight(data) {
            const input = createInput({ headerText: data.header })
            tryCompare(input.textField, "y", data.fieldY)
            compare(input.height, data.height)
        }

        function test_errorLineAndBorder() {
            const input = createInput({ footerText: "Неверное значение" })
            input.isError = true
            tryCompare(input, "height", 76)
            verify(Qt.colorEqual(input.textField.background.border.color, Theme.colorRed))
            compare(input.textField.background.border.width, 1)
            input.footerText = ""
            tryCompare(input, "height", 56)
            compare(input.textField.background.border.width, 1, "red border without an error line")
        }

        function test_userEditClearsErrorAndDebounces() {
            const input = createInput({ footerText: "Ошибка", text: "ab" })
            input.isError = true
            tryCompare(input, "height", 76)
            input.textField.forceActiveFocus()
            keyClick(Qt.Key_C)
            verify(!input.isError, "the first keystroke clears the error")
            tryCompare(input, "height", 56, 50, "the error line goes at once")
            verify(Qt.colorEqual(input.textField.background.border.color, Theme.colorBrand))
            wait(300)
            keyClick(Qt.Key_D)
            wait(300)
            keyClick(Qt.Key_Backspace)
            wait(400)
            compare(_editedSpy.count, 0, "each edit pushes the signal back")
            tryCompare(_editedSpy, "count", 1, 400)
            compare(input.text, "abc")
            wait(700)
            compare(_editedSpy.count, 1, "one signal per burst")
        }

        function test_codeChangesAreNotEdits() {
            const input = createInput()
            input.isError = true
            input.text = "from code"
            input.reset()
            input.text = "again"
            wait(700)
            compare(_editedSpy.count, 0)
            verify(input.isError, "a change from code keeps the error")
        }

        function test_resetDuringBurst() {
            const input = createInput()
            input.textField.forceActiveFocus()
            typeText("xyz")
            input.reset()
            compare(input.text, "")
            tryCompare(_editedSpy, "count", 1, 900)
            compare(input.text, "")
        }

        function test_closeClearsOnly() {
            const input = createInput({ text: "abc" })
            input.isError = true
            input.close()
            compare(input.text, "")
            verify(input.isError)
        }

        function test_editingFinishedNeedsAcceptableInput_data() {
            return [
                { tag: "plain", mask: "", keys: "12", finished: 1 },
                { tag: "mask filled", mask: "99.99;_", keys: "1234", finished: 1 },
                { tag: "mask not filled", mask: "99.99;_", keys: "12", finished: 0 }
            ]
        }

        function test_editingFinishedNeedsAcceptableInput(data) {
            const input = createInput({ inputMask: data.mask })
            input.textField.forceActiveFocus()
            typeText(data.keys)
            keyClick(Qt.Key_Return)
            compare(_finishedSpy.count, data.finished, "Return")
            _focusSink.forceActiveFocus()
            compare(_finishedSpy.count, 2 * data.finished, "focus loss")
            compare(_editedSpy.count, 0, "not debounced into textEdited")
        }

        function test_afterIconVisibility_data() {
            return [
                { tag: "empty text", text: "", shown: false },
                { tag: "one space", text: " ", shown: true },
                { tag: "text", text: "abc", shown: true }
            ]
        }

        function test_afterIconVisibility(data) {
            const input = createInput({ afterIcon: _root.exitIcon, text: data.text })
            compare(input.textField.rightPadding, 48, "padding kept while hidden")
            compare(afterSlot(input).item.visible, data.shown)
        }

        function test_afterIconKeepsPictureSize() {
            const input = createInput({ afterIcon: _root.exitIcon, text: "a" })
            const slot = afterSlot(input)
            compare(slot.width, 20)
            compare(slot.x, 289 - 32)
            compare(slot.y, 18)
            const image = slot.item.children[0]
            tryCompare(image, "status", Image.Ready)
            compare(image.width, 18)
            compare(image.height, 18)
            compare(image.x, 0)
            compare(image.y, 0)
        }

        function test_afterTextReplacesIcon() {
            const input = createInput({ afterIcon: _root.exitIcon, afterText: "шт", text: "5" })
            const slot = afterSlot(input)
            compare(slot.item.text, "шт")
            compare(input.textField.rightPadding, 48)
            mouseClick(slot.item, 5, 5)
            compare(_afterSpy.count, 0, "the text is not clickable")
        }

        function test_iconClickThenFocusThenEditingFinished_data() {
            return [
                { tag: "plain", mask: "", keys: "ab", finished: 1 },
                { tag: "mask not filled", mask: "99.99;_", keys: "1", finished: 0 }
            ]
        }

        function test_iconClickThenFocusThenEditingFinished(data) {
            const input = createInput({ afterIcon: _root.exitIcon, inputMask: data.mask })
            input.afterIconVisible = true
            input.afterIconClicked.connect(() => _case.events.push("icon:" + input.textField.activeFocus))
            input.editingFinished.connect(() => _case.events.push("finished"))
            input.textField.forceActiveFocus()
            typeText(data.keys)
            const slot = afterSlot(input)
            mouseClick(slot, 5, 5)
            compare(_afterSpy.count, 1)
            compare(events[0], "icon:true", "the host's handler runs while the field has focus")
            verify(!input.textField.activeFocus, "focus moves to the icon")
            compare(events.length, 1 + data.finished)
            if (data.finished)
                compare(events[1], "finished")
        }

        function test_beforeIcon() {
            const input = createInput({ beforeIcon: _root.exitIcon })
            compare(input.textField.leftPadding, 48)
            const slot = beforeSlot(input)
            verify(slot.item)
            compare(slot.x, 12)
            compare(slot.width, 20)
            compare(slot.y, 18)
            input.textField.forceActiveFocus()
            mouseClick(slot.item, 10, 10)
            compare(_beforeSpy.count, 1)
            verify(!input.textField.activeFocus)
        }

        function test_leftSlot_data() {
            return [
                { tag: "nothing", icon: "", custom: false, padding: 12, loaded: "" },
                { tag: "custom only", icon: "", custom: true, padding: 12, loaded: "customBefore" },
                { tag: "custom and icon", icon: "qrc:/kx3uikit/icons/exit-white.svg", custom: true,
                  padding: 48, loaded: "customBefore" }
            ]
        }

        function test_leftSlot(data) {
            const props = { beforeIcon: data.icon }
            if (data.custom)
                props.beforeComponent = _customBefore
            const input = createInput(props)
            compare(input.textField.leftPadding, data.padding)
            const slot = beforeSlot(input)
            if (data.loaded === "") {
                compare(slot.item, null)
            } else {
                compare(slot.item.objectName, data.loaded)
                compare(slot.y, 23)
            }
        }

        function test_customBeforeNull() {
            const input = createInput({ beforeIcon: _root.exitIcon })
            input.beforeComponent = null
            compare(beforeSlot(input).item, null)
        }

        function test_disabled() {
            const input = createInput({ afterIcon: _root.exitIcon, text: "abc", headerText: "Имя",
                                        footerText: "Ошибка" })
            input.isError = true
            input.enabled = false
            compare(input.textField.opacity, 0.5)
            compare(input.headerLabel.opacity, 1)
            mouseClick(afterSlot(input), 5, 5)
            compare(_afterSpy.count, 0)
        }

        function test_iconTint_data() {
            return [
                { tag: "dark, effects", theme: "dark", effects: true, tinted: false },
                { tag: "light, no effects", theme: "light", effects: false, tinted: false },
                { tag: "light, effects", theme: "light", effects: true, tinted: true }
            ]
        }

        function test_iconTint(data) {
            Theme.theme = data.theme
            Theme.isEnabledEffects = data.effects
            const input = createInput({ afterIcon: _root.exitIcon, text: "a" })
            const item = afterSlot(input).item
            const tint = item.children[2]
            compare(tint.visible, data.tinted)
            compare(tint.width, 20, "the tint covers the whole slot")
            verify(Qt.colorEqual(tint.colorizationColor, Theme.colorIconSecondary))
        }

        function test_selectionColour() {
            const input = createInput()
            const c = input.textField.selectionColor
            verify(Qt.colorEqual(Qt.rgba(c.r, c.g, c.b, 1), Theme.colorBrand))
            fuzzyCompare(c.a, 0.2, 0.01)
        }

        function test_cursorFollowsError() {
            const input = createInput()
            input.textField.forceActiveFocus()
            let bar = null
            for (let i = 0; i < input.textField.children.length; ++i) {
                const child = input.textField.children[i]
                if (child && child.width === 1 && child.isError !== undefined)
                    bar = child
            }
            verify(bar)
            verify(bar.visible)
            input.isError = true
            verify(Qt.colorEqual(bar.color, Theme.colorRed))
        }
    }
}
