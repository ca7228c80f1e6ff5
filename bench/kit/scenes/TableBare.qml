import QtQuick

// The reference: a bare table with plain text cells, where the kit's table lies.
Window {
    id: _window

    required property var columns
    required property var tableModel

    width: 1280
    height: 800
    visible: true

    TableView {
        x: 0
        y: 50
        width: parent.width
        height: parent.height - 50
        clip: true
        model: _window.tableModel
        columnWidthProvider: () => 150
        rowHeightProvider: () => 45
        delegate: Text {
            required property var display
            text: display
        }
    }
}
