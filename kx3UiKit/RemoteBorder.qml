import QtQuick
import QtQuick.Controls.Basic

// Marks the screen while it is controlled remotely: a red frame, a tab with the session code and
// a close button, and the remote pointer. Takes no input apart from the close button.
Item {
    id: _border

    property string code: ""
    property bool cursorVisible: false
    property int cursorX: 0
    property int cursorY: 0

    signal closeClicked

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Rectangle {
        width: _border.width
        height: 1
        color: Theme.colorRed
    }

    Rectangle {
        width: 1
        height: _border.height
        color: Theme.colorRed
    }

    Rectangle {
        y: _border.height - 1
        width: _border.width
        height: 1
        color: Theme.colorRed
    }

    Rectangle {
        x: _border.width - 1
        width: 1
        height: _border.height
        color: Theme.colorRed
    }

    // Only the two bottom corners are round: a square strip covers the rounded top corners
    // (per-corner radii need Qt 6.7).
    Rectangle {
        id: _tab
        x: (_border.width - width) / 2
        width: 80
        height: 20
        radius: 6
        color: Theme.colorRed

        Rectangle {
            width: _tab.width
            height: _tab.height / 2
            color: Theme.colorRed
        }

        Row {
            x: (_tab.width - width) / 2
            height: 20

            Label {
                height: 20
                text: _border.code
                textFormat: Text.PlainText
                color: Theme.colorTextPrimary
                verticalAlignment: Text.AlignVCenter
            }

            ImageButton {
                y: (20 - height) / 2
                size: "xxs"
                type: "clear"
                source: "qrc:/kx3uikit/icons/exit-white.svg"
                onClicked: _border.closeClicked()
            }
        }
    }

    Rectangle {
        x: _border.cursorX - 5
        y: _border.cursorY - 5
        width: 10
        height: 10
        radius: 5
        color: Theme.colorRed
        opacity: 0.5
        visible: _border.cursorVisible
    }
}
