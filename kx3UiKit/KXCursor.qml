import QtQuick

// Blinking caret of the kit's text controls; the owner is the parent text item.
Rectangle {
    id: _cursor

    property bool isError: false

    // Any text item that has a cursorVisible property.
    readonly property var _owner: parent
    readonly property bool _ownerShowsCursor: _owner ? _owner.cursorVisible === true : false

    width: 1
    height: 12
    color: isError ? Theme.colorRed : Theme.colorBrand
    border.width: 0
    visible: _ownerShowsCursor

    SequentialAnimation {
        id: _blink
        running: _cursor._ownerShowsCursor
        loops: Animation.Infinite
        onStopped: _cursor.visible = false

        PropertyAction {
            target: _cursor
            property: "visible"
            value: true
        }
        PauseAnimation {
            duration: 600
        }
        PropertyAction {
            target: _cursor
            property: "visible"
            value: false
        }
        PauseAnimation {
            duration: 600
        }
    }
}
