import QtQuick

// A folding card of one device row: a click on its band opens or closes it. As a card of a
// device list, which reuses its cards, it keeps its open state with the list: a card made or
// reused for a row left open opens at once.
FoldingCard {
    id: _card

    required property string name
    required property string uuid

    property bool isFullShow: false
    // A card of the remote rows keeps its state apart from the local ones.
    property bool _remote: false

    readonly property DeviceList _keepingList: ListView.view as DeviceList

    function _restore() {
        if (_keepingList)
            isFullShow = _keepingList.wasOpen(_remote, uuid)
    }

    unfolded: isFullShow
    onBandClicked: isFullShow = !isFullShow
    onUuidChanged: _restore()
    onIsFullShowChanged: {
        if (_keepingList)
            _keepingList.remember(_remote, uuid, isFullShow)
    }
    Component.onCompleted: _restore()
}
