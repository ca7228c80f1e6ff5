import QtQuick

// The scroll area of the register and printer views: the local list and directly under it the
// remote list, each as tall as its cards, scroll as one. Each list creates the cards in the
// area's view, and while one of its cards is open also those above the view.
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

    // A list that is as tall as its content and creates its cards for the area's view only: its
    // display margins cut its extent down to the part in view, kept at least a pixel inside the
    // list, so that a list out of view keeps the card at its nearest edge and with it the
    // estimate of its height. A list estimates the cards it has not created by the ones it has,
    // which holds while they are all folded, all of one height. While a card is open, folding or
    // left open out of view, the list creates every card from its top down to the view: only
    // the part below the view is estimated, and the cards in view never move.
    component WindowedList: ListView {
        // Cards of this list that are open or folding; their delegates count themselves.
        property int unfoldedCards: 0
        // Cards left open, by uuid: a card created again for such a row opens at once.
        property var _openRows: ({})
        property int _openCount: 0
        readonly property bool _allFolded: unfoldedCards <= 0 && _openCount <= 0
        readonly property real _viewTop: Math.max(0, Math.min(_area.contentY - y, height - 1))
        readonly property real _viewBottom: Math.min(height, Math.max(_area.contentY + _area.height - y,
                                                                      _viewTop + 1))

        function remember(uuid: string, open: bool) {
            if (open === (_openRows[uuid] === true))
                return
            if (open)
                _openRows[uuid] = true
            else
                delete _openRows[uuid]
            _openCount += open ? 1 : -1
        }

        function wasOpen(uuid: string): bool {
            return _openRows[uuid] === true
        }

        width: _content.width
        height: contentHeight
        interactive: false
        currentIndex: -1
        reuseItems: true
        // Cards come from the pool as they enter the view: none are built ahead, none are left
        // half-built when the host changes its rows.
        cacheBuffer: 0
        displayMarginBeginning: _allFolded ? -_viewTop : 0
        displayMarginEnd: _viewBottom - height
        onModelChanged: {
            _openRows = {}
            _openCount = 0
        }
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
