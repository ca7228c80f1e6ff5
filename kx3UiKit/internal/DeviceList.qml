import QtQuick
import Qt.labs.qmlmodels
import kx3UiKit

// The list of the register and printer views: the rows of the local model, then those of the
// remote model, in one list that scrolls itself and creates the cards in view only, local or
// remote cards by row. A card that opens moves only the cards below it. Each card keeps its open
// state with the list, by its model and uuid: a card made or reused for a row left open opens
// at once. The two parts carry the hosts' object names for the local and the remote rows.
ListView {
    id: _list

    required property Component localDelegate
    property alias localModel: _rows.local
    property alias localName: _localPart.objectName
    readonly property alias localPart: _localPart
    required property Component remoteDelegate
    property alias remoteModel: _rows.remote
    property alias remoteName: _remotePart.objectName
    readonly property alias remotePart: _remotePart

    // Cards left open, by uuid, of the local and of the remote rows.
    property var _openRows: [({}), ({})]

    function remember(remote: bool, uuid: string, open: bool) {
        const rows = _openRows[remote ? 1 : 0]
        if (open)
            rows[uuid] = true
        else
            delete rows[uuid]
    }

    function wasOpen(remote: bool, uuid: string): bool {
        return _openRows[remote ? 1 : 0][uuid] === true
    }

    // The pool keeps the cards of each model apart. As the boundary between the models passes
    // the view's top or bottom edge, the pool lets go of the cards it keeps, so the cards of the
    // model that leaves the view do not wait in it in vain; should the list return, they are made
    // again.
    readonly property int _edgesInRemote: (indexAt(0, contentY) >= _rows.localCount ? 1 : 0)
                                          + (indexAt(0, contentY + height - 1) >= _rows.localCount ? 1 : 0)
    on_EdgesInRemoteChanged: _releasePool()

    function _releasePool() {
        reuseItems = false
        reuseItems = true
    }

    clip: true
    interactive: contentHeight > height
    currentIndex: -1
    reuseItems: true
    // Cards come from the pool as they enter the view: none are built ahead.
    cacheBuffer: 0

    model: DeviceRows {
        id: _rows

        onLocalChanged: _list._openRows[0] = {}
        onRemoteChanged: _list._openRows[1] = {}
    }

    delegate: DelegateChooser {
        role: "remoteRow"

        DelegateChoice {
            roleValue: false
            delegate: _list.localDelegate
        }

        DelegateChoice {
            roleValue: true
            delegate: _list.remoteDelegate
        }
    }

    DeviceListPart {
        id: _localPart

        list: _list
        model: _rows.local
        first: 0
        count: _rows.localCount
    }

    DeviceListPart {
        id: _remotePart

        list: _list
        model: _rows.remote
        first: _rows.localCount
        count: _rows.remoteCount
    }
}
