import QtQuick

Rectangle {
    id: _root

    property var dbTableNames: []
    property var selectedTableColumns: []
    property var selectedTableData: []

    signal tableSelected(var table)

    width: parent ? parent.width : 0
    color: Theme.colorBackgroundBasic
    radius: DpiSettings.scaling(12)

    DBTableDataView {
        id: _view
        objectName: "dbtabledatawidget.view"
        x: DpiSettings.scaling(20)
        y: DpiSettings.scaling(80)
        width: _root.width - DpiSettings.scaling(40)
        height: Math.max(0, _root.height - DpiSettings.scaling(150))
        tableColumns: _root.selectedTableColumns
        tableData: _root.selectedTableData
    }

    KXComboBox {
        objectName: "dbtabledatawidget.tables"
        x: DpiSettings.scaling(20)
        y: DpiSettings.scaling(20)
        width: _root.width - DpiSettings.scaling(100)
        height: DpiSettings.scaling(40)
        backgroundColor: Theme.colorBackgroundAdditive
        model: _root.dbTableNames
        onActivated: {
            _view.moveToFirst()
            _root.tableSelected(currentText)
        }
    }
}
