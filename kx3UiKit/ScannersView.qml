import QtQuick
import "internal"

SingleDeviceListPage {
    id: _view

    signal actionClicked(string uuid, string type)
    signal editClicked(string uuid)
    signal removeClicked(string uuid, string name)

    delegate: ScannerDelegate {
        id: _card

        width: ListView.view.width
        onActionClicked: (uuid, type) => _view.actionClicked(uuid, type)
        onEditClicked: uuid => _view.editClicked(uuid)
        onRemoveClicked: uuid => _view.removeClicked(uuid, _card.name)
    }
}
