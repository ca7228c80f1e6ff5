import QtQuick

// A list of the device scroll area: as tall as its content, it creates its cards for the area's
// view only: its display margins cut its extent down to the part in view, kept at least a pixel
// inside the list, so that a list out of view keeps the card at its nearest edge and with it the
// estimate of its height. A list estimates the cards it has not created by the ones it has,
// which holds while they are all folded, all of one height. While a card is open, folding or
// left open out of view, the list creates every card from its top down to the view: only the
// part below the view is estimated, and the cards in view never move.
ListView {
    id: _list

    required property Flickable area
    // Cards of this list that are open or folding; their keepers count them.
    property int unfoldedCards: 0
    // Cards left open, by uuid: a card created again for such a row opens at once.
    property var _openRows: ({})
    property int _openCount: 0
    readonly property bool _allFolded: unfoldedCards <= 0 && _openCount <= 0
    readonly property real _viewTop: Math.max(0, Math.min(area.contentY - y, height - 1))
    readonly property real _viewBottom: Math.min(height, Math.max(area.contentY + area.height - y, _viewTop + 1))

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
