import QtQuick
import "internal"

DeviceListPage {
    id: _view

    required property var model
    property var remoteModel: []
    property bool visibleTaskManagerButton: true

    signal actionClicked(string uuid, string action)
    signal addClicked
    signal editClicked(string uuid)
    signal removeClicked(string uuid, string name)
    signal taskManagerClicked

    title: qsTr("Доступные устройства")

    DeviceList {
        id: _list

        width: _view.area.width
        height: _view.area.height
        localModel: _view.model
        localName: "printerwidget.printersview"
        remoteModel: _view.remoteModel
        remoteName: "printerwidget.remoteprintersview"

        localDelegate: PrinterDelegate {
            id: _card

            onActionClicked: type => _view.actionClicked(_card.uuid, type)
            onEditClicked: _view.editClicked(_card.uuid)
            onRemoveClicked: _view.removeClicked(_card.uuid, _card.name)
        }

        remoteDelegate: RemotePrinterDelegate {}
    }

    buttons: [
        TextButton {
            size: "l"
            type: "stroke"
            text: qsTr("Диспетчер печати")
            visible: _view.visibleTaskManagerButton
            onClicked: _view.taskManagerClicked()
        },
        TextButton {
            size: "l"
            type: "secondary"
            text: qsTr("Добавить")
            onClicked: _view.addClicked()
        }
    ]
}
