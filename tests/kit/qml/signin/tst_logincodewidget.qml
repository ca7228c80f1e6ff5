import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 800
    height: 900

    Component {
        id: _widgetComponent
        LoginCodeWidget {
            width: 400
            height: 800
        }
    }

    SignalSpy {
        id: _inputSpy
        signalName: "input"
    }

    Component {
        id: _spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "LoginCodeWidget"
        when: windowShown

        property var widget: null

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function init() {
            widget = createTemporaryObject(_widgetComponent, _root)
            verify(widget)
            _inputSpy.clear()
            _inputSpy.target = widget
        }

        function otp() {
            return findChild(widget, "logincodewidget.code")
        }

        function key(name) {
            const item = findChild(widget, "numpad." + name)
            verify(item, name)
            return item
        }

        function clickDigits(digits) {
            for (const d of digits)
                mouseClick(key("digit" + d))
        }

        function test_keypadEntry() {
            clickDigits("12")
            compare(widget.code, "12")
            compare(_inputSpy.count, 0)
            clickDigits("34")
            compare(widget.code, "1234")
            compare(_inputSpy.count, 1)
            compare(_inputSpy.signalArguments[0][0], "1234")
            clickDigits("5")
            compare(widget.code, "1234", "a fifth digit is dropped")
            compare(_inputSpy.count, 2, "input is emitted again")
            compare(_inputSpy.signalArguments[1][0], "1234")
        }

        function test_commaHidden() {
            verify(!key("comma").visible)
        }

        function test_keyboardEntry_data() {
            return [
                { tag: "main and keypad digits", keys: [Qt.Key_0, Qt.Key_9, Qt.Key_5, Qt.Key_7], code: "0957", inputs: 1 },
                { tag: "backspace", keys: [Qt.Key_1, Qt.Key_2, Qt.Key_Backspace], code: "1", inputs: 0 },
                { tag: "other keys ignored", keys: [Qt.Key_A, Qt.Key_Return, Qt.Key_Plus, 0x2F, 0x3A, Qt.Key_1], code: "1", inputs: 0 },
                { tag: "fifth digit", keys: [Qt.Key_1, Qt.Key_2, Qt.Key_3, Qt.Key_4, Qt.Key_5], code: "1234", inputs: 2 },
                { tag: "backspace on empty", keys: [Qt.Key_Backspace], code: "", inputs: 0 }
            ]
        }

        function test_keyboardEntry(data) {
            for (const k of data.keys)
                widget.inputKeyboard(k)
            compare(widget.code, data.code)
            compare(_inputSpy.count, data.inputs)
        }

        function test_keyEventObjectIgnored() {
            widget.inputKeyboard({ key: Qt.Key_1, text: "1" })
            widget.inputKeyboard("1")
            compare(widget.code, "")
        }

        function test_deleteKeyClearsError() {
            widget.errorText = "Неверный код"
            verify(otp().isError)
            mouseClick(key("delete"))
            compare(widget.errorText, "", "the error text goes, also on an empty code")
            compare(widget.code, "")
            verify(!otp().isError)
            clickDigits("12")
            widget.errorText = "Неверный код"
            mouseClick(key("delete"))
            compare(widget.code, "1")
            compare(widget.errorText, "")
        }

        function test_backspaceKeepsError() {
            widget.inputKeyboard(Qt.Key_1)
            widget.inputKeyboard(Qt.Key_2)
            widget.errorText = "Неверный код"
            widget.inputKeyboard(Qt.Key_Backspace)
            compare(widget.code, "1")
            compare(widget.errorText, "Неверный код")
        }

        function test_digitsDoNotTouchError() {
            widget.errorText = "Неверный код"
            clickDigits("1")
            compare(widget.errorText, "Неверный код")
        }

        function test_errorTextDisplay_data() {
            return [
                { tag: "text", text: "Неверный код", shown: true },
                { tag: "spaces only", text: "   ", shown: false },
                { tag: "markup", text: "<b>Неверный</b> код", shown: true }
            ]
        }

        function test_errorTextDisplay(data) {
            widget.errorText = data.text
            const label = findChild(widget, "logincodewidget.error")
            compare(label.opacity, data.shown ? 1 : 0)
            compare(otp().isError, data.shown)
            compare(label.textFormat, Text.PlainText)
            compare(label.text, data.text)
        }

        function test_errorSequence() {
            clickDigits("1234")
            widget.errorText = "Неверный код"
            widget.errorCode()
            verify(otp().isError)
            const shake = otp().transform[0]
            tryVerify(() => shake.x > 0, 200, "the code cells shake")
            wait(450)
            compare(shake.x, 0, "the shake is over after 400 ms")
            compare(widget.code, "1234", "the code stays during the pause")
            verify(otp().isError)
            tryCompare(widget, "code", "", 1200)
            compare(widget.errorText, "")
            verify(!otp().isError)
            compare(otp().model.length, 0)
            widget.errorText = "Снова"
            verify(otp().isError, "a new error text puts the cells in the error state again")
            widget.errorText = ""
            verify(!otp().isError)
        }

        function test_errorCodeTwice() {
            clickDigits("1234")
            const started = Date.now()
            widget.errorCode()
            wait(700)
            widget.errorCode()
            tryCompare(widget, "code", "", 1500)
            const elapsed = Date.now() - started
            verify(elapsed < 1900, "one reset, 1400 ms after the first call (" + elapsed + " ms)")
            verify(!otp().isError)
        }

        function test_errorWithoutText() {
            widget.errorCode()
            verify(otp().isError, "error state while the sequence runs")
            compare(findChild(widget, "logincodewidget.error").opacity, 0)
            tryVerify(() => !otp().isError, 2000)
        }

        function test_digitsDuringSequence() {
            widget.errorCode()
            wait(500)
            clickDigits("4321")
            compare(widget.code, "4321")
            compare(_inputSpy.count, 1)
            tryCompare(widget, "code", "", 1500)
        }

        function test_clearCodeDuringSequence() {
            clickDigits("123")
            widget.errorText = "Неверный код"
            widget.errorCode()
            widget.clearCode()
            compare(widget.code, "", "empties at once")
            compare(widget.errorText, "Неверный код", "the error text stays")
            verify(otp().isError)
            tryCompare(widget, "errorText", "", 2000)
        }

        function test_clearCode() {
            clickDigits("1234")
            widget.errorText = "x"
            widget.clearCode()
            compare(widget.code, "")
            compare(widget.errorText, "x")
            compare(_inputSpy.count, 1)
        }

        function test_disableNumpad() {
            const pad = findChild(widget, "logincodewidget.numpad")
            widget.disableNumpad()
            clickDigits("12")
            compare(widget.code, "", "keys ignore clicks")
            compare(pad.opacity, 1, "the look does not change")
            widget.inputKeyboard(Qt.Key_7)
            widget.inputKeyboard(Qt.Key_8)
            widget.inputKeyboard(Qt.Key_Backspace)
            compare(widget.code, "7", "keyboard entry still works")
            widget.enableNumpad()
            clickDigits("9")
            compare(widget.code, "79")
        }

        function test_waiter() {
            const waiter = findChild(widget, "logincodewidget.waiter")
            const pad = findChild(widget, "logincodewidget.numpad")
            verify(!waiter.visible)
            widget.showWaiter()
            verify(waiter.visible)
            compare(pad.opacity, 0.3)
            clickDigits("5")
            compare(widget.code, "5", "entry stays possible under the spinner")
            widget.hideWaiter()
            verify(!waiter.visible)
            compare(pad.opacity, 1)
        }

        function test_layout_data() {
            return [
                { tag: "tall", height: 900, scaled: false },
                { tag: "short", height: 520, scaled: true }
            ]
        }

        function test_layout(data) {
            widget.height = data.height
            const pad = findChild(widget, "logincodewidget.numpad")
            const area = findChild(widget, "logincodewidget.keypad_area")
            const waiter = findChild(widget, "logincodewidget.waiter")
            const exit = findChild(widget, "logincodewidget.exit_button")
            tryVerify(() => area.height > 0)
            waitForRendering(widget)
            if (data.scaled) {
                verify(pad.scale < 1, "scale " + pad.scale)
                fuzzyCompare(pad.scale, area.height / pad.implicitHeight, 0.001)
            } else {
                compare(pad.scale, 1)
                compare(area.height, pad.implicitHeight)
            }
            compare(pad.transformOrigin, Item.Top)
            fuzzyCompare(waiter.y + waiter.height / 2, pad.height * pad.scale / 2, 0.5)
            const exitBottom = exit.mapToItem(widget, 0, exit.height).y
            fuzzyCompare(exitBottom, widget.height - 24, 1, "the buttons sit at the bottom")
            const codeTop = otp().mapToItem(widget, 0, 0).y
            compare(codeTop, 24 + 48 + 24)
        }

        function test_buttons() {
            const support = findChild(widget, "logincodewidget.support_button")
            const exit = findChild(widget, "logincodewidget.exit_button")
            const supportSpy = createTemporaryObject(_spyComponent, _root,
                                                     { target: widget, signalName: "supportClicked" })
            const exitSpy = createTemporaryObject(_spyComponent, _root,
                                                  { target: widget, signalName: "exitClicked" })
            compare(support.text, "Техническая поддержка")
            compare(exit.text, "Выйти из приложения")
            mouseClick(support)
            compare(supportSpy.count, 1)
            compare(exitSpy.count, 0)
            mouseClick(exit)
            compare(exitSpy.count, 1)
        }
    }
}
