import QtQuick
import "internal"
import "internal/KeyboardEditing.js" as KeyboardEditing

// On-screen keyboard typing into the host's text object at its cursor.
Item {
    id: _keyboard

    property string currentCode: LanguageKeyboard.defaultCode
    readonly property string currentKeyboard: isDig ? "dig" : currentCode
    // The host binds this to the target's cursor.
    required property int cursorPosition
    property bool enableCaps: true
    readonly property int hrem: Math.trunc(DpiSettings.scaling(55))
    property bool isDig: false
    property bool isForeveUpper: false
    property bool isUpper: false
    // A text object with text, cursorPosition and insert(position, text).
    required property var textInput
    readonly property int wrem: Math.trunc(width / 12)

    // Rows of the layout shown; a code without a layout shows the default one.
    readonly property var _rows: LanguageKeyboard.keyboards[currentKeyboard]
                                 || LanguageKeyboard.keyboards[LanguageKeyboard.defaultCode]
                                 || [[], [], []]
    readonly property bool _upper: isForeveUpper || isUpper
    readonly property int _gap: 5

    signal enterClicked

    function pressKeyboard(text) {
        textInput.insert(cursorPosition, text)
        if (isUpper)
            isUpper = false
    }

    function pressRemoveKyeboard() {
        KeyboardEditing.removeBefore(textInput, cursorPosition)
    }

    // Width of each fill key in a row of keyCount keys whose fixed keys take fixedWidth.
    function _fillWidth(fixedWidth, fillCount, keyCount) {
        return (width - fixedWidth - _gap * (keyCount - 1)) / fillCount
    }

    function _shown(key) {
        return _upper ? key.toUpperCase() : key.toLowerCase()
    }

    function _capsPressed() {
        if (isForeveUpper) {
            isForeveUpper = false
            isUpper = false
        } else {
            isUpper = !isUpper
        }
    }

    function _capsIcon() {
        const name = isForeveUpper ? "caps-filled-line" : (isUpper ? "caps-filled" : "caps")
        return "qrc:/kx3uikit/icons/" + name + (Theme.isDark ? "-white.svg" : "-black.svg")
    }

    width: parent ? parent.width : 0
    height: _rowsColumn.height

    component CharacterKey: KXKeyboardButton {
        required property string modelData

        height: _keyboard.hrem
        text: _keyboard._shown(modelData)
        onClicked: _keyboard.pressKeyboard(text)
    }

    Column {
        id: _rowsColumn
        width: _keyboard.width
        spacing: DpiSettings.scaling(5)

        Row {
            id: _row1
            objectName: "keyboard.row1"
            spacing: _keyboard._gap

            readonly property real keyWidth: _keyboard._fillWidth(0, _keyboard._rows[0].length,
                                                                  _keyboard._rows[0].length)

            Repeater {
                model: _keyboard._rows[0]

                delegate: CharacterKey {
                    width: _row1.keyWidth
                }
            }
        }

        Row {
            id: _row2
            objectName: "keyboard.row2"
            spacing: _keyboard._gap

            readonly property real keyWidth: _keyboard._fillWidth(0, _keyboard._rows[1].length,
                                                                  _keyboard._rows[1].length)

            Repeater {
                model: _keyboard._rows[1]

                delegate: CharacterKey {
                    width: _row2.keyWidth
                }
            }
        }

        Row {
            id: _row3
            objectName: "keyboard.row3"
            spacing: _keyboard._gap

            readonly property real keyWidth: _keyboard._fillWidth((_keyboard.isDig ? 1.3 : 2.6) * _keyboard.wrem,
                                                                  _keyboard._rows[2].length,
                                                                  _keyboard._rows[2].length + (_keyboard.isDig ? 1 : 2))

            KXKeyboardButton {
                objectName: "keyboard.caps"
                width: 1.3 * _keyboard.wrem
                height: _keyboard.hrem
                visible: !_keyboard.isDig
                enabled: _keyboard.enableCaps
                icon: _keyboard._capsIcon()
                onClicked: _keyboard._capsPressed()
                onDoubleClicked: _keyboard.isForeveUpper = true
            }

            Repeater {
                model: _keyboard._rows[2]

                delegate: CharacterKey {
                    width: _row3.keyWidth
                }
            }

            KeyboardDeleteKey {
                objectName: "keyboard.delete"
                target: _keyboard.textInput
                width: 1.3 * _keyboard.wrem
                height: _keyboard.hrem
                onDeleteRequested: _keyboard.pressRemoveKyeboard()
            }
        }

        Row {
            objectName: "keyboard.row4"
            spacing: _keyboard._gap

            KXKeyboardButton {
                objectName: "keyboard.switch"
                width: _keyboard.wrem
                height: _keyboard.hrem
                type: "primary"
                // A Latin A, then the Cyrillic Б and В.
                text: _keyboard.isDig ? "A\u0411\u0412" : "?123"
                onClicked: _keyboard.isDig = !_keyboard.isDig
            }

            KXKeyboardButton {
                id: _languageKey
                objectName: "keyboard.language"
                width: _keyboard.wrem
                height: _keyboard.hrem
                icon: "qrc:/kx3uikit/icons/globe-gray.svg"
                onClicked: _languages.open()

                KXLanguagePopup {
                    id: _languages
                    objectName: "keyboard.languages"
                    y: -height - DpiSettings.scaling(8)
                    model: LanguageKeyboard.availbaleCodes
                    onClicked: code => {
                        close()
                        _keyboard.currentCode = code
                    }
                }
            }

            KXKeyboardButton {
                objectName: "keyboard.comma"
                width: _keyboard.wrem
                height: _keyboard.hrem
                text: ","
                onClicked: _keyboard.pressKeyboard(",")
            }

            KXKeyboardButton {
                objectName: "keyboard.space"
                width: _keyboard._fillWidth(6 * _keyboard.wrem, 1, 6)
                height: _keyboard.hrem
                icon: Theme.isDark ? "qrc:/kx3uikit/icons/space-white.svg" : "qrc:/kx3uikit/icons/space-black.svg"
                onClicked: _keyboard.pressKeyboard(" ")
            }

            KXKeyboardButton {
                objectName: "keyboard.point"
                width: _keyboard.wrem
                height: _keyboard.hrem
                text: "."
                onClicked: _keyboard.pressKeyboard(".")
            }

            KXKeyboardButton {
                objectName: "keyboard.enter"
                width: 2 * _keyboard.wrem
                height: _keyboard.hrem
                type: "primary"
                text: qsTr("Ввод")
                onClicked: _keyboard.enterClicked()
            }
        }
    }
}
