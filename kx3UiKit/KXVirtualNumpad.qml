import QtQuick
import "internal"
import "internal/KeyboardEditing.js" as KeyboardEditing

// On-screen digit pad typing into the host's text object at its cursor.
Item {
    id: _numpad

    // The host binds this to the target's cursor.
    required property int cursorPosition
    readonly property int hrem: Math.trunc(DpiSettings.scaling(55))
    // A text object with text, cursorPosition and insert(position, text).
    required property var textInput
    readonly property int wrem: Math.trunc(DpiSettings.scaling(55))

    signal enterClicked

    function pressKeyboard(text) {
        textInput.insert(cursorPosition, text)
    }

    function pressRemoveKyeboard() {
        KeyboardEditing.removeBefore(textInput, cursorPosition)
    }

    width: parent ? parent.width : 0
    height: _rowsColumn.height

    component DigitRow: Row {
        id: _digitRow

        required property int rowIndex

        spacing: 5

        Repeater {
            model: LanguageKeyboard.numpads[_digitRow.rowIndex]

            delegate: KXKeyboardButton {
                required property string modelData

                width: _numpad.wrem
                height: _numpad.hrem
                text: modelData
                onClicked: _numpad.pressKeyboard(modelData)
            }
        }
    }

    Column {
        id: _rowsColumn
        x: (_numpad.width - width) / 2
        spacing: DpiSettings.scaling(5)

        DigitRow {
            objectName: "numpad.row1"
            rowIndex: 0
        }

        DigitRow {
            objectName: "numpad.row2"
            rowIndex: 1

            KXKeyboardButton {
                objectName: "numpad.space"
                width: _numpad.wrem
                height: _numpad.hrem
                icon: Theme.isDark ? "qrc:/kx3uikit/icons/space-white.svg" : "qrc:/kx3uikit/icons/space-black.svg"
                onClicked: _numpad.pressKeyboard(" ")
            }
        }

        DigitRow {
            objectName: "numpad.row3"
            rowIndex: 2

            KeyboardDeleteKey {
                objectName: "numpad.delete"
                target: _numpad.textInput
                width: _numpad.wrem
                height: _numpad.hrem
                onDeleteRequested: _numpad.pressRemoveKyeboard()
            }
        }

        DigitRow {
            objectName: "numpad.row4"
            rowIndex: 3

            KXKeyboardButton {
                objectName: "numpad.enter"
                width: _numpad.wrem
                height: _numpad.hrem
                text: qsTr("Ввод")
                onClicked: _numpad.enterClicked()
            }
        }
    }
}
