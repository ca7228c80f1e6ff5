import QtQuick
import kx3UiKit

// A device list page whose one list scrolls itself, with "Добавить" alone in the footer.
DeviceListPage {
    id: _view

    required property var model
    readonly property int count: _list.count
    property alias delegate: _list.delegate

    signal addClicked

    title: qsTr("Доступные устройства")

    ListView {
        id: _list

        width: _view.area.width
        height: _view.area.height
        clip: true
        interactive: contentHeight > height
        currentIndex: -1
        model: _view.model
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
