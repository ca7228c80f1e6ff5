import QtQuick
import QtQuick.Controls.Basic
import "internal"

Rectangle {
    id: _root

    property bool isQuerySucess: false
    property var queryError
    property var resultQueryDataColumns: []
    property var resultQueryDataModel: []

    // The status line waits for the host's first outcome.
    property bool _outcomeReported: isQuerySucess || (queryError !== undefined && queryError !== null)

    signal needExecuteQuery(var query)

    function statusText() {
        if (!_outcomeReported)
            return ""
        if (isQuerySucess)
            return "Success"
        return "Fail: %1".arg(queryError === undefined || queryError === null ? "" : String(queryError))
    }

    width: parent ? parent.width : 0
    color: Theme.colorBackgroundBasic
    radius: DpiSettings.scaling(12)

    onIsQuerySucessChanged: _outcomeReported = true
    onQueryErrorChanged: _outcomeReported = true

    KXTextArea {
        id: _queryArea
        objectName: "sqlquerywidget.query"
        x: DpiSettings.scaling(20)
        y: DpiSettings.scaling(20)
        width: _root.width - DpiSettings.scaling(80)
        areaHeight: DpiSettings.scaling(150)
        areaColor: Theme.colorBackgroundAdditive
        maxLength: 10000
        placeholderText: qsTr("Введите ваш SQL запрос...")
    }

    Label {
        objectName: "sqlquerywidget.status"
        x: DpiSettings.scaling(20)
        y: DpiSettings.scaling(185)
        width: _root.width - DpiSettings.scaling(40)
        height: DpiSettings.scaling(30)
        text: _root.statusText()
        textFormat: Text.PlainText
        color: _root.isQuerySucess ? Theme.colorGreen : Theme.colorRed
        font.bold: true
        font.pixelSize: DpiSettings.scaling(18)
    }

    DBTableDataView {
        objectName: "sqlquerywidget.result"
        x: DpiSettings.scaling(20)
        y: DpiSettings.scaling(220)
        width: _root.width - DpiSettings.scaling(40)
        height: Math.max(0, _root.height - DpiSettings.scaling(400))
        tableColumns: _root.resultQueryDataColumns
        tableData: _root.resultQueryDataModel
    }

    PageFooter {
        y: _root.height - height
        width: _root.width

        TextButton {
            objectName: "sqlquerywidget.run_button"
            text: qsTr("Выполнить")
            type: "secondary"
            size: "l"
            onClicked: _root.needExecuteQuery(_queryArea.text)
        }
    }
}
