import QtQuick

// The scroll area of the register and printer views: the local list and directly under it the
// remote list, each as tall as its cards, scroll as one. While its cards are folded, each list
// creates only the cards in the area's view.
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

    // A list that is as tall as its content. While all its cards are folded (all of one height)
    // it creates them for the area's view only: its display margins cut its extent down to the
    // part in view, kept at least a pixel inside the list, so that a list out of view keeps the
    // card at its nearest edge and with it the estimate of its height. A list estimates the
    // cards it has not created by the ones it has, which only holds while they are all alike:
    // while a card is open or folding, every card of that list exists.
    component WindowedList: ListView {
        // Cards of this list that are open or folding; their delegates count themselves.
        property int unfoldedCards: 0
        readonly property bool _windowed: unfoldedCards <= 0
        readonly property real _viewTop: Math.max(0, Math.min(_area.contentY - y, height - 1))
        readonly property real _viewBottom: Math.min(height, Math.max(_area.contentY + _area.height - y,
                                                                      _viewTop + 1))

        width: _content.width
        height: contentHeight
        interactive: false
        currentIndex: -1
        reuseItems: true
        // Cards come from the pool as they enter the view: none are built ahead, none are left
        // half-built when the host changes its rows.
        cacheBuffer: 0
        displayMarginBeginning: _windowed ? -_viewTop : 0
        displayMarginEnd: _windowed ? _viewBottom - height : 0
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
