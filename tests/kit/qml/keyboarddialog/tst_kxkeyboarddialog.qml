import QtQuick
import QtQuick.Controls.Basic
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 1280
    height: 800

    readonly property string longText: "д".repeat(2000)

    FocusScope {
        id: _page
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: "white"
        }

        Column {
            TextField { id: _short; text: "abc" }
            TextField { id: _other; text: "другое" }
            TextField { id: _long; text: _root.longText }
            TextField { id: _secret; text: "s3cret"; echoMode: TextInput.Password }
            TextField { id: _digits; text: "42"; inputMethodHints: Qt.ImhDigitsOnly }
            TextField { id: _upper; inputMethodHints: Qt.ImhUppercaseOnly }
            TextField { id: _lower; inputMethodHints: Qt.ImhLowercaseOnly }
            TextField { id: _digitsAndMore; inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText }
        }
    }

    Component {
        id: _dialogComponent
        KXKeyboardDialog {
            backgroundItem: _page
        }
    }

    TestCase {
        id: _case
        name: "KXKeyboardDialog"
        when: windowShown

        property var targets: ({})

        function initTestCase() {
            DpiSettings.parentWidth = 1280
            targets = { "short": _short, "other": _other, "long": _long, "secret": _secret, "digits": _digits,
                        "upper": _upper, "lower": _lower, "digitsAndMore": _digitsAndMore }
        }

        function init() {
            _short.text = "abc"
            _other.text = "другое"
            _long.text = _root.longText
            _secret.text = "s3cret"
            _digits.text = "42"
            _upper.text = ""
            _lower.text = ""
            _digitsAndMore.text = ""
        }

        function createDialog() {
            const dialog = createTemporaryObject(_dialogComponent, _root)
            verify(dialog)
            return dialog
        }

        function openDialog(dialog) {
            dialog.open()
            tryCompare(dialog, "opened", true)
            waitForRendering(dialog.contentItem)
        }

        function findItem(item, test) {
            if (!item)
                return null
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (test(child))
                    return child
                const deeper = findItem(child, test)
                if (deeper)
                    return deeper
            }
            return null
        }

        function keyboard(dialog) {
            return findItem(dialog.contentItem, c => c.enableCaps !== undefined && c.isForeveUpper !== undefined)
        }

        function numpad(dialog) {
            return findItem(dialog.contentItem, c => c.enterClicked !== undefined && c.enableCaps === undefined
                                                    && c.textInput !== undefined)
        }

        function textBox(dialog) {
            return findItem(dialog.contentItem, c => c.maxLength !== undefined && c.textArea !== undefined)
        }

        function column(dialog) {
            return textBox(dialog).parent
        }

        function visibleKey(pad, text) {
            return findItem(pad, c => c.text === text && c.visible && c.width > 0 && c.clicked !== undefined)
        }

        function press(key) {
            verify(key, "key exists")
            // Keys act on press; Enter closes the dialog before the release, which lands on the page.
            const point = key.mapToItem(_root, key.width / 2, key.height / 2)
            mousePress(_root, point.x, point.y)
            mouseRelease(_root, point.x, point.y)
        }

        function enterKey(dialog) {
            const pad = numpad(dialog).visible ? numpad(dialog) : keyboard(dialog)
            return visibleKey(pad, "Ввод")
        }

        function letterKey(dialog) {
            return findItem(keyboard(dialog), c => c.clicked !== undefined && c.visible && c.width > 0
                                                   && typeof c.text === "string" && /^[а-яёa-z]$/i.test(c.text))
        }

        function hideIcon(dialog) {
            return findItem(dialog.contentItem, c => c.source !== undefined
                                                     && String(c.source).indexOf("hide-keyboard") >= 0)
        }

        function test_targets_data() {
            return [
                { tag: "short", assign: ["short"], box: "abc", enterWrites: { "short": "abc" } },
                { tag: "long after another", assign: ["short", "long"], box: _root.longText,
                  enterWrites: { "long": _root.longText, "short": "abc" } },
                { tag: "short after long", assign: ["long", "short"], box: "abc",
                  enterWrites: { "short": "abc", "long": _root.longText } },
                { tag: "password", assign: ["secret"], box: "s3cret", masked: true,
                  enterWrites: { "secret": "s3cret" } },
                { tag: "other after password", assign: ["secret", "other"], box: "другое",
                  enterWrites: { "other": "другое", "secret": "s3cret" } },
                { tag: "empty target after a real one", assign: ["short", null], box: "abc", noTarget: true },
                { tag: "no target", assign: [], box: "", noTarget: true }
            ]
        }

        function test_targets(data) {
            const dialog = createDialog()
            for (const name of data.assign)
                dialog.textInput = name === null ? null : targets[name]
            openDialog(dialog)
            const area = dialog.keyboardArea
            compare(area.text, data.box)
            compare(area.text.length, data.box.length)
            compare(area.cursorPosition, data.box.length)
            if (data.assign.length > 0)
                compare(area.cursorVisible, true)
            if (data.masked) {
                compare(area.echoMode, TextInput.Password)
                verify(textBox(dialog).text.indexOf("s3cret") < 0, "the secret is not in the plain text box")
                compare(textBox(dialog).visible, false)
            } else {
                compare(area, textBox(dialog).textArea)
            }
            if (data.noTarget)
                failOnWarning(/.*/)
            press(enterKey(dialog))
            if (data.noTarget) {
                compare(dialog.visible, true)
                compare(area.text, data.box)
                compare(_short.text, "abc")
                return
            }
            tryCompare(dialog, "visible", false)
            for (const name in data.enterWrites)
                compare(targets[name].text, data.enterWrites[name], name)
            verify(_page.activeFocus, "the background item has the focus")
            if (data.masked)
                compare(dialog.keyboardArea.text, "")
        }

        function test_typingAppends_data() {
            return [
                { tag: "plain", target: "short", start: "abc" },
                { tag: "password", target: "secret", start: "s3cret" }
            ]
        }

        function test_typingAppends(data) {
            const dialog = createDialog()
            const target = targets[data.target]
            dialog.textInput = target
            openDialog(dialog)
            const key = letterKey(dialog)
            const letter = key.text
            press(key)
            compare(dialog.keyboardArea.text, data.start + letter)
            press(findChild(keyboard(dialog), "keyboard.delete"))
            compare(dialog.keyboardArea.text, data.start)
            press(key)
            compare(dialog.keyboardArea.text, data.start + letter)
            compare(target.text, data.start)
            press(enterKey(dialog))
            compare(target.text, data.start + letter)
        }

        function test_longTargetStopsTyping() {
            const dialog = createDialog()
            dialog.textInput = _long
            openDialog(dialog)
            press(letterKey(dialog))
            compare(dialog.keyboardArea.text, _root.longText)
            press(enterKey(dialog))
            compare(_long.text, _root.longText)
        }

        function test_reopen_data() {
            return [
                { tag: "unchanged target keeps the edit", elsewhere: null, shown: "abc+" },
                { tag: "target changed elsewhere is copied anew", elsewhere: "новое", shown: "новое" }
            ]
        }

        function test_reopen(data) {
            const dialog = createDialog()
            dialog.textInput = _short
            openDialog(dialog)
            dialog.keyboardArea.insert(3, "+")
            // Tap above the keys: closes without writing.
            mouseClick(dialog.contentItem, 100, 20)
            tryCompare(dialog, "visible", false)
            compare(_short.text, "abc")
            verify(_page.activeFocus)
            if (data.elsewhere !== null)
                _short.text = data.elsewhere
            dialog.textInput = _short
            openDialog(dialog)
            compare(dialog.keyboardArea.text, data.shown)
        }

        function test_secretForgottenOnClose_data() {
            return [
                { tag: "dismiss", how: "dismiss" },
                { tag: "hide icon", how: "icon" },
                { tag: "escape", how: "escape" }
            ]
        }

        function test_secretForgottenOnClose(data) {
            const dialog = createDialog()
            dialog.textInput = _secret
            openDialog(dialog)
            compare(dialog.keyboardArea.text, "s3cret")
            closeBy(dialog, data.how)
            compare(dialog.keyboardArea.text, "")
            compare(_secret.text, "s3cret")
            openDialog(dialog)
            compare(dialog.keyboardArea.text, "s3cret")
            compare(dialog.keyboardArea.echoMode, TextInput.Password)
        }

        function closeBy(dialog, how) {
            if (how === "dismiss") {
                mouseClick(dialog.contentItem, 100, 20)
            } else if (how === "icon") {
                mouseClick(hideIcon(dialog))
            } else {
                mouseClick(dialog.keyboardArea)
                verify(dialog.keyboardArea.activeFocus)
                keyClick(Qt.Key_Escape)
            }
            tryCompare(dialog, "visible", false)
        }

        function test_closing_data() {
            return [
                { tag: "dismiss area", how: "dismiss", backgroundFocus: true },
                { tag: "hide icon", how: "icon", backgroundFocus: true },
                { tag: "escape with focus inside", how: "escape", backgroundFocus: false }
            ]
        }

        function test_closing(data) {
            const dialog = createDialog()
            dialog.textInput = _short
            openDialog(dialog)
            dialog.keyboardArea.insert(0, "x")
            closeBy(dialog, data.how)
            compare(_short.text, "abc")
            compare(_page.activeFocus, data.backgroundFocus)
            compare(dialog.keyboardArea.activeFocus, false)
            compare(dialog.keyboardArea.text, "xabc")
        }

        function test_noTargetStillCloses() {
            const dialog = createDialog()
            openDialog(dialog)
            mouseClick(hideIcon(dialog))
            tryCompare(dialog, "visible", false)
        }

        function test_keyRules_data() {
            return [
                { tag: "none", target: "short", numpad: false, caps: true, upper: false },
                { tag: "digits", target: "digits", numpad: true },
                { tag: "digits and more", target: "digitsAndMore", numpad: false, caps: true, upper: false },
                { tag: "upper case", target: "upper", numpad: false, caps: false, upper: true },
                { tag: "lower case", target: "lower", numpad: false, caps: false, upper: false },
                { tag: "no target", target: "", numpad: false, caps: true, upper: false }
            ]
        }

        function test_keyRules(data) {
            const dialog = createDialog()
            // Caps lock that the user left on for an earlier target does not carry over.
            keyboard(dialog).isForeveUpper = true
            dialog.textInput = data.target === "" ? _other : _short
            keyboard(dialog).isForeveUpper = !keyboard(dialog).isForeveUpper
            dialog.textInput = data.target === "" ? null : targets[data.target]
            if (data.target === "")
                dialog.textInput = undefined
            openDialog(dialog)
            compare(numpad(dialog).visible, data.numpad)
            compare(keyboard(dialog).visible, !data.numpad)
            if (!data.numpad && data.target !== "") {
                compare(keyboard(dialog).enableCaps, data.caps)
                compare(keyboard(dialog).isForeveUpper, data.upper)
            }
            const pad = data.numpad ? numpad(dialog) : keyboard(dialog)
            compare(pad.textInput, dialog.keyboardArea)
            compare(pad.cursorPosition, dialog.keyboardArea.cursorPosition)
        }

        function test_hintsChangeOnTarget() {
            const dialog = createDialog()
            dialog.textInput = _other
            openDialog(dialog)
            compare(numpad(dialog).visible, false)
            _other.inputMethodHints = Qt.ImhDigitsOnly
            compare(numpad(dialog).visible, true)
            _other.inputMethodHints = Qt.ImhUppercaseOnly
            compare(keyboard(dialog).visible, true)
            compare(keyboard(dialog).isForeveUpper, true)
            _other.inputMethodHints = Qt.ImhNone
            compare(keyboard(dialog).enableCaps, true)
        }

        function test_digitPadEnter() {
            const dialog = createDialog()
            dialog.textInput = _digits
            openDialog(dialog)
            press(visibleKey(numpad(dialog), "7"))
            compare(dialog.keyboardArea.text, "427")
            press(enterKey(dialog))
            compare(_digits.text, "427")
            tryCompare(dialog, "visible", false)
        }

        function test_layout() {
            const dialog = createDialog()
            dialog.textInput = _short
            openDialog(dialog)
            compare(dialog.x, 0)
            compare(dialog.y, 0)
            compare(dialog.width, _root.width)
            compare(dialog.height, _root.height)
            compare(dialog.modal, false)
            compare(dialog.dim, true)
            compare(dialog.padding, 8)
            const content = dialog.contentItem
            const col = column(dialog)
            compare(col.width, content.width)
            tryCompare(col, "y", content.height - col.height)
            compare(textBox(dialog).width, content.width)
            compare(textBox(dialog).maxLength, 1024)
            const icon = hideIcon(dialog)
            compare(icon.x, 20)
            compare(icon.width, 24)
            compare(icon.height, 24)
            compare(String(icon.source), "qrc:/kx3uikit/icons/hide-keyboard-grey.svg")
            Theme.theme = "light"
            compare(String(icon.source), "qrc:/kx3uikit/icons/hide-keyboard-white.svg")
            Theme.theme = "dark"
        }

        // The dimmer lies over the window while the dialog is open, though the dialog is not modal.
        function test_dimmer() {
            const dialog = createDialog()
            const pixel = () => grabImage(_root).pixel(600, 20)
            verify(Qt.colorEqual(pixel(), "white"))
            openDialog(dialog)
            tryVerify(() => {
                const c = pixel()
                return Math.abs(c.r * 255 - 85) <= 3 && Math.abs(c.g * 255 - 85) <= 3
            }, 3000, "dimmed page")
            mouseClick(dialog.contentItem, 600, 20)
            tryCompare(dialog, "visible", false)
            tryVerify(() => Qt.colorEqual(pixel(), "white"))
        }

        function test_enterWritesUnchanged() {
            const dialog = createDialog()
            dialog.textInput = _short
            openDialog(dialog)
            press(enterKey(dialog))
            compare(_short.text, "abc")
            verify(_page.activeFocus)
            verify(!_short.activeFocus)
        }
    }
}
