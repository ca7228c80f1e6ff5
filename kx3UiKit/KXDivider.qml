import QtQuick

// One-pixel separator line, centred in the divider's height.
Item {
    id: _divider

    property color color: Theme.colorStrokeDark

    height: 1

    Rectangle {
        y: (_divider.height - 1) / 2
        width: _divider.width
        height: 1
        color: _divider.color
    }
}
