import QtQuick
import QtQuick.Controls.Basic

// The reference: a bare text area typed into from the hardware keyboard.
Window {
    id: _window

    property alias target: _area

    width: 1280
    height: 800
    visible: true

    TextArea {
        id: _area
        width: parent.width
        height: 300
        focus: true
    }
}
