import QtQuick
import kx3UiKit

// The kit's table viewer over the host's model.
Window {
    id: _window

    required property var columns
    required property var tableModel

    width: 1280
    height: 800
    visible: true
    color: Theme.colorBackgroundMain

    DBTableDataView {
        x: 0
        y: 0
        width: parent.width
        height: parent.height - 50
        tableColumns: _window.columns
        tableData: _window.tableModel
    }
}
