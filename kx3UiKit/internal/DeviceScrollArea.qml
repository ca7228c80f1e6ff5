import QtQuick

// The scroll area of the register and printer views: the local list and directly under it the
// remote list, each as tall as its cards, scroll as one. Each list creates only the cards in or
// near the area's view: its display margins cut its extent down to the part that is in view.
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

    // A list that is as tall as its content, its cards created for the area's view only.
    // The part in view is kept at least a pixel inside the list: a list out of view keeps the
    // card at its nearest edge, and with it the estimate of its height.
    component WindowedList: ListView {
        id: _list

        // Cards out of view go back to the pool; a row shown again opens as it was left.
        property var _openRows: ({})
        readonly property real _viewTop: Math.max(0, Math.min(_area.contentY - y, height - 1))
        readonly property real _viewBottom: Math.min(height, Math.max(_area.contentY + _area.height - y,
                                                                      _viewTop + 1))

        function remember(uuid: string, open: bool) {
            if (open)
                _openRows[uuid] = true
            else
                delete _openRows[uuid]
        }

        function wasOpen(uuid: string): bool {
            return _openRows[uuid] === true
        }

        width: _content.width
        height: contentHeight
        interactive: false
        currentIndex: -1
        reuseItems: true
        displayMarginBeginning: -_viewTop
        displayMarginEnd: _viewBottom - height
        onModelChanged: _openRows = {}
    }

    clip: true
    contentHeight: _content.height
    interactive: contentHeight > height

    Column {
        id: _content

        width: _area.width

        WindowedList {
            id: _local

            delegate: _area.localDelegate
        }

        WindowedList {
            id: _remote

            delegate: _area.remoteDelegate
        }
    }
}
