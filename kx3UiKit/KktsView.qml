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

    // Both lists are as tall as their cards and scroll as one.
    Flickable {
        id: _scroll

        width: _view.area.width
        height: _view.area.height
        clip: true
        contentHeight: _content.height
        interactive: contentHeight > height

        Column {
            id: _content

            width: _scroll.width

            ListView {
                id: _list

                objectName: "kktwidget.kktview"
                width: _content.width
                height: contentHeight
                interactive: false
                currentIndex: -1
                model: _view.model

                delegate: KktDelegate {
                    id: _card

                    width: _list.width
                    onEditClicked: uuid => _view.editClicked(uuid)
                    onRemoveClicked: uuid => _view.removeClicked(uuid, _card.name)
                    onOpenShiftClicked: _view.openShiftClicked(_card.uuid)
                    onCloseShiftClicked: _view.closeShiftClicked(_card.uuid)
                    onXReportClicked: _view.xReportClicked(_card.uuid)
                    onOfdDiagnosticsClicked: _view.ofdDiagnosticsClicked(_card.uuid)
                    onMassOperationClicked: _view.massOperationClicked(_card.uuid)
                    onSyncTime: _view.syncTime(_card.uuid)
                }
            }

            ListView {
                id: _remoteList

                objectName: "kktwidget.remotekktview"
                width: _content.width
                height: contentHeight
                interactive: false
                currentIndex: -1
                model: _view.remoteModel

                delegate: RemoteKktDelegate {
                    width: _remoteList.width
                }
            }
        }
    }

    buttons: [
        TextButton {
            y: (parent.height - height) / 2
            size: "l"
            type: "stroke"
            text: qsTr("Диспетчер команд")
            onClicked: _view.taskManagerClicked()
        },
        TextButton {
            objectName: "settingspage.button_add"
            y: (parent.height - height) / 2
            size: "l"
            type: "secondary"
            text: qsTr("Добавить")
            onClicked: _view.addClicked()
        }
    ]
}
