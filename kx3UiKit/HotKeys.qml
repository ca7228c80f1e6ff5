import QtQuick

// Physical keys of numeric entry as signals. No event is accepted here: every key still reaches the
// parent items.
Item {
    id: _hotKeys

    // 0 idle, 1 a hold is auto-repeating, 2 released after such a hold.
    property int backSpaceCount: 0

    signal backSpacePressed
    signal backSpaceReleased
    signal backSpaceToClosePressed
    signal keyAsteriskPressed
    signal keyCommaPressed
    signal keyEnterPressed
    signal keyMinusPressed
    signal keyPlusPressed
    signal keySlashPressed
    signal keyZeroPressed
    signal numpadNumberKeyPressed(var number)

    function _backspacePressed(autoRepeat: bool) {
        if (!autoRepeat) {
            backSpaceToClosePressed()
        } else if (backSpaceCount === 0) {
            backSpaceCount = 1
            backSpacePressed()
        } else if (backSpaceCount === 2) {
            backSpaceReleased()
        }
    }

    function _backspaceReleased(autoRepeat: bool) {
        if (!autoRepeat)
            backSpaceCount = backSpaceCount === 1 ? 2 : 0
    }

    function _keyPressed(key: int, keypad: bool, autoRepeat: bool) {
        if (key >= Qt.Key_1 && key <= Qt.Key_9) {
            numpadNumberKeyPressed(key - Qt.Key_0)
            return
        }
        switch (key) {
        case Qt.Key_Plus:
            keyPlusPressed()
            break
        case Qt.Key_Minus:
            keyMinusPressed()
            break
        case Qt.Key_0:
            keyZeroPressed()
            break
        case Qt.Key_Slash:
            keySlashPressed()
            break
        case Qt.Key_Asterisk:
            keyAsteriskPressed()
            break
        case Qt.Key_Period:
            keyCommaPressed()
            break
        case Qt.Key_Enter:
            keyEnterPressed()
            break
        case Qt.Key_Equal:
            if (!keypad)
                keyPlusPressed()
            break
        case Qt.Key_Comma:
            if (!keypad)
                keyCommaPressed()
            break
        case Qt.Key_Return:
            if (!keypad)
                keyEnterPressed()
            break
        case Qt.Key_Backspace:
            if (!keypad)
                _backspacePressed(autoRepeat)
            break
        }
    }

    focus: true

    Keys.onPressed: event => {
        _keyPressed(event.key, (event.modifiers & Qt.KeypadModifier) !== 0, event.isAutoRepeat)
        event.accepted = false
    }
    Keys.onReleased: event => {
        if (event.key === Qt.Key_Backspace)
            _backspaceReleased(event.isAutoRepeat)
        event.accepted = false
    }
}
