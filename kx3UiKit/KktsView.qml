import QtQuick
import "internal"

DeviceListPage {
    id: _view

    required property var model
    required property var remoteModel

    signal actionClicked(string uuid, string type)
    signal addClicked
    signal closeShiftClicked(string uuid)
    signal editClicked(string uuid)
    signal massOperationClicked(string uuid)
    signal ofdDiagnosticsClicked(string uuid)
    signal openShiftClicked(string uuid)
    signal removeClicked(string uuid, string name)
    signal syncTime(string uuid)
    signal taskManagerClicked
    signal xReportClicked(string uuid)

    title: qsTr("Доступные устройства")

    DeviceList {
        id: _list

        width: _view.area.width
        height: _view.area.height
        localModel: _view.model
        localName: "kktwidget.kktview"
        remoteModel: _view.remoteModel
        remoteName: "kktwidget.remotekktview"

        localDelegate: KktDelegate {
            id: _card

            onEditClicked: uuid => _view.editClicked(uuid)
            onRemoveClicked: uuid => _view.removeClicked(uuid, _card.name)
            onOpenShiftClicked: _view.openShiftClicked(_card.uuid)
            onCloseShiftClicked: _view.closeShiftClicked(_card.uuid)
            onXReportClicked: _view.xReportClicked(_card.uuid)
            onOfdDiagnosticsClicked: _view.ofdDiagnosticsClicked(_card.uuid)
            onMassOperationClicked: _view.massOperationClicked(_card.uuid)
            onSyncTime: _view.syncTime(_card.uuid)
        }

        remoteDelegate: RemoteKktDelegate {}
    }

    buttons: [
        TextButton {
            size: "l"
            type: "stroke"
            text: qsTr("Диспетчер команд")
            onClicked: _view.taskManagerClicked()
        },
        TextButton {
            objectName: "settingspage.button_add"
            size: "l"
            type: "secondary"
            text: qsTr("Добавить")
            onClicked: _view.addClicked()
        }
    ]
}
