import QtQuick

// A folding card of one device row: a click on its band opens or closes it. As a card of a
// windowed device list, which reuses its cards, it keeps its open state with the list: a card
// made or reused for a row left open opens at once, and the list counts the cards that are open
// or folding; while the list builds the cards above its view (a card is open), those far out of
// the view go without their header band.
FoldingCard {
    id: _card

    required property string name
    required property string uuid

    property bool isFullShow: false

    readonly property WindowedDeviceList _keepingList: ListView.view as WindowedDeviceList
    readonly property bool _nearView: !_keepingList || _keepingList._allFolded
                                      || (y + height >= _keepingList._viewTop - _keepingList.area.height
                                          && y <= _keepingList._viewBottom + _keepingList.area.height)

    function _restore() {
        if (_keepingList)
            isFullShow = _keepingList.wasOpen(uuid)
    }

    bandActive: _nearView
    unfolded: isFullShow
    onBandClicked: isFullShow = !isFullShow
    onUuidChanged: _restore()
    onIsFullShowChanged: {
        if (_keepingList)
            _keepingList.remember(uuid, isFullShow)
    }
    onBodyActiveChanged: {
        if (_keepingList)
            _keepingList.unfoldedCards += bodyActive ? 1 : -1
    }
    Component.onCompleted: _restore()
    Component.onDestruction: {
        if (bodyActive && _keepingList)
            _keepingList.unfoldedCards -= 1
    }
}
