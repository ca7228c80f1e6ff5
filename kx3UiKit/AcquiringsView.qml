import QtQuick
import "internal"

SingleDeviceListPage {
    id: _view

    signal actionClicked(string uuid, string action)
    signal editClicked(string uuid)
    signal removeClicked(string uuid, string name)

    delegate: AcquiringDelegate {
        id: _card

        width: ListView.view.width
        onActionClicked: (uuid, type) => _view.actionClicked(uuid, type)
        onEditClicked: _view.editClicked(_card.uuid)
        onRemoveClicked: _view.removeClicked(_card.uuid, _card.name)
    }
}
