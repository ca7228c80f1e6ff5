import QtQuick
import QtQuick.Controls.Basic
import kx3UiKit

// The kit's on-screen keyboard typing into a text area.
Window {
    id: _window

    property alias target: _area

    width: 1280
    height: 800
    visible: true
    color: Theme.colorBackgroundMain

    TextArea {
        id: _area
        width: parent.width
        height: 300
        focus: true
        color: Theme.colorTextPrimary
    }

    KXVirtualKeyboard {
        y: 360
        width: parent.width
        textInput: _area
        cursorPosition: _area.cursorPosition
    }
}
