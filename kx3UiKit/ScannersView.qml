import QtQuick
import "internal"

DeviceListPage {
    id: _view

    required property var model
    readonly property int count: _list.count

    signal actionClicked(string uuid, string type)
    signal addClicked
    signal editClicked(string uuid)
    signal removeClicked(string uuid, string name)

    title: qsTr("Доступные устройства")

    ListView {
        id: _list

        width: _view.area.width
        height: _view.area.height
        clip: true
        interactive: contentHeight > height
        currentIndex: -1
        model: _view.model

        delegate: ScannerDelegate {
            id: _card

            width: _list.width
            onActionClicked: (uuid, type) => _view.actionClicked(uuid, type)
            onEditClicked: uuid => _view.editClicked(uuid)
            onRemoveClicked: uuid => _view.removeClicked(uuid, _card.name)
        }
    }

    buttons: [
        TextButton {
            size: "l"
            type: "secondary"
            text: qsTr("Добавить")
            onClicked: _view.addClicked()
        }
    ]
}
