import QtQuick

// The scroll area of the register and printer views: the local list and directly under it the
// remote list, each as tall as its cards, scroll as one. Each list creates the cards in the
// area's view, and while one of its cards is open also those above the view. Each card keeps
// its open state through an OpenCardKeeper of its list.
Flickable {
    id: _area

    required property Component localDelegate
    property alias localModel: _local.model
    property alias localName: _local.objectName
    readonly property alias local: _local
    required property Component remoteDelegate
    property alias remoteModel: _remote.model
    property alias remoteName: _remote.objectName
    readonly property alias remote: _remote

    clip: true
    contentHeight: _content.height
    interactive: contentHeight > height

    Column {
        id: _content

        width: _area.width

        WindowedDeviceList {
            id: _local

            width: _content.width
            area: _area
            delegate: _area.localDelegate
        }

        WindowedDeviceList {
            id: _remote

            width: _content.width
            area: _area
            delegate: _area.remoteDelegate
        }
    }
}
