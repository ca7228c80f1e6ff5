import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "internal"

// On-screen typing panel over the whole window: edits a host's field and writes it back on Enter.
Dialog {
    id: _dialog

    required property Item backgroundItem
    readonly property var keyboardArea: _editor
    property var textInput: undefined

    // The editor the keys write into: a masked field for a secret, else the text box.
    readonly property var _editor: _isSecret ? _secretBox.textField : _textBox.textArea
    property bool _digitsOnly: false
    property bool _isSecret: false
    // What the box last copied, and from which target.
    property var _copiedFrom: null
    property string _copiedText: ""

    function _hintsOf(target) {
        return target && target.inputMethodHints !== undefined ? target.inputMethodHints : Qt.ImhNone
    }

    function _applyKeyRules() {
        const hints = _hintsOf(textInput)
        _digitsOnly = hints === Qt.ImhDigitsOnly
        _keyboard.enableCaps = hints !== Qt.ImhUppercaseOnly && hints !== Qt.ImhLowercaseOnly
        _keyboard.isForeveUpper = hints === Qt.ImhUppercaseOnly
    }

    // Copies the target's text in when the target is new or its text changed since the last copy.
    function _takeTargetText() {
        const target = textInput
        if (!target)
            return
        const text = target.text === undefined || target.text === null ? "" : String(target.text)
        if (target === _copiedFrom && text === _copiedText)
            return
        _isSecret = target.echoMode !== undefined && target.echoMode !== TextInput.Normal
        _copiedFrom = target
        _copiedText = text
        if (_isSecret) {
            _secretBox.text = text
            _secretBox.textField.cursorVisible = true
        } else {
            _textBox.text = text
            _textBox.textArea.cursorVisible = true
        }
        _editor.cursorPosition = _editor.text.length
    }

    function _forgetSecret() {
        if (!_isSecret)
            return
        _secretBox.text = ""
        _copiedFrom = null
        _copiedText = ""
    }

    function _enter() {
        if (!textInput)
            return
        textInput.text = _editor.text
        _copiedText = String(textInput.text)
        backgroundItem.forceActiveFocus()
        close()
    }

    function _dismiss() {
        backgroundItem.forceActiveFocus()
        close()
    }

    function _hideKeyboard() {
        _editor.focus = false
        backgroundItem.forceActiveFocus()
        close()
    }

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: false
    dim: true
    padding: DpiSettings.scaling(8)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Item {}

    Overlay.modeless: BlurredDimmer {
        source: _dialog.backgroundItem
    }

    onTextInputChanged: {
        _takeTargetText()
        _applyKeyRules()
    }
    onAboutToShow: _takeTargetText()
    onClosed: _forgetSecret()
    Component.onCompleted: _applyKeyRules()

    Connections {
        target: _dialog.textInput ? _dialog.textInput : null
        ignoreUnknownSignals: true

        function onInputMethodHintsChanged() {
            _dialog._applyKeyRules()
        }
    }

    contentItem: Item {
        id: _content

        MouseArea {
            width: _content.width
            height: Math.max(0, _content.height - _column.height)
            onClicked: _dialog._dismiss()
        }

        Column {
            id: _column
            width: _content.width
            y: _content.height - height

            KXTextArea {
                id: _textBox
                width: _column.width
                visible: !_dialog._isSecret
            }

            KXTextInput {
                id: _secretBox
                width: _column.width
                visible: _dialog._isSecret
                echoMode: TextInput.Password
                backgroundColor: Theme.colorBackgroundSecondary
            }

            Item {
                width: _column.width
                height: DpiSettings.scaling(20)
            }

            KXVirtualKeyboard {
                id: _keyboard
                visible: !_dialog._digitsOnly
                textInput: _dialog._editor
                cursorPosition: _dialog._editor.cursorPosition
                onEnterClicked: _dialog._enter()
            }

            KXVirtualNumpad {
                id: _numpad
                visible: _dialog._digitsOnly
                textInput: _dialog._editor
                cursorPosition: _dialog._editor.cursorPosition
                onEnterClicked: _dialog._enter()
            }

            Item {
                width: _column.width
                height: DpiSettings.scaling(37)

                Image {
                    id: _hideIcon
                    x: DpiSettings.scaling(20)
                    y: (parent.height - height) / 2
                    source: Theme.isDark ? "qrc:/kx3uikit/icons/hide-keyboard-grey.svg"
                                         : "qrc:/kx3uikit/icons/hide-keyboard-white.svg"
                }

                MouseArea {
                    x: _hideIcon.x
                    y: _hideIcon.y
                    width: _hideIcon.width
                    height: _hideIcon.height
                    cursorShape: Qt.PointingHandCursor
                    onClicked: _dialog._hideKeyboard()
                }
            }
        }
    }
}
