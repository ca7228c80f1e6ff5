import QtQuick
import QtQuick.Controls.Basic
import "internal/NotifyRows.js" as NotifyRows

// Toast list: typed message cards that remove themselves 5 s after they are shown and can be
// swiped away or closed. Adding a message drops those older than `notifyTtlMs`.
ListView {
    id: _view

    property bool isShowAllNotifications: false
    readonly property int notifyTtlMs: 10 * 60 * 1000

    // type name: [bar colour, icon]
    readonly property var _typeStyles: ({
        "access": [Theme.colorGreen, "qrc:/kx3uikit/icons/access-green.svg"],
        "error": [Theme.colorRed, "qrc:/kx3uikit/icons/error-red.svg"],
        "information": [Theme.colorBrand, "qrc:/kx3uikit/icons/info-blue.svg"],
        "attention": [Theme.colorOrange, "qrc:/kx3uikit/icons/attention-orange.svg"]
    })
    readonly property ListModel _ownModel: ListModel {}
    // True while the stamped rows of the own model are in time order, as addNotify appends them;
    // a change made by anyone else clears it.
    property bool _inTimeOrder: true
    property real _newestStamp: 0
    property bool _appending: false

    readonly property Connections _orderWatch: Connections {
        target: _view._ownModel

        function onRowsInserted() {
            if (!_view._appending)
                _view._inTimeOrder = false
        }
        function onRowsMoved() {
            _view._inTimeOrder = false
        }
        function onDataChanged() {
            _view._inTimeOrder = false
        }
    }

    function addNotify(type, message) {
        const now = new Date()
        const nowMs = now.getTime()
        if (_inTimeOrder)
            _dropExpiredRun(nowMs)
        else
            _dropExpiredAnywhere(nowMs)
        // A clock set back stamps this row earlier than the ones before it.
        if (nowMs < _newestStamp)
            _inTimeOrder = false
        _newestStamp = Math.max(_newestStamp, nowMs)
        let row = NotifyRows.rowFor(type, message, now)
        row.timestamp = nowMs
        _appending = true
        _ownModel.append(row)
        _appending = false
    }

    function stringByType(type) {
        return NotifyRows.stringByType(type)
    }

    function _isExpired(timestamp, nowMs) {
        return timestamp && nowMs - timestamp > notifyTtlMs
    }

    // Rows in time order: the expired ones are the stamped rows before the first fresh one.
    function _dropExpiredRun(nowMs) {
        let expired = []
        for (let i = 0; i < _ownModel.count; ++i) {
            const timestamp = _ownModel.get(i).timestamp
            if (_isExpired(timestamp, nowMs))
                expired.push(i)
            else if (timestamp)
                break
        }
        // Runs of neighbouring rows go in one removal each, the last run first.
        let end = expired.length
        while (end > 0) {
            let start = end - 1
            while (start > 0 && expired[start - 1] === expired[start] - 1)
                --start
            _ownModel.remove(expired[start], end - start)
            end = start
        }
    }

    // Rows in any order: every row is looked at, and the order of the rows kept is checked again.
    function _dropExpiredAnywhere(nowMs) {
        let ordered = true
        let later = Infinity
        let newest = 0
        for (let i = _ownModel.count - 1; i >= 0; --i) {
            const timestamp = _ownModel.get(i).timestamp
            if (!timestamp)
                continue
            if (nowMs - timestamp > notifyTtlMs) {
                _ownModel.remove(i)
                continue
            }
            ordered = ordered && timestamp <= later
            later = timestamp
            newest = Math.max(newest, timestamp)
        }
        _inTimeOrder = ordered
        _newestStamp = newest
    }

    function _styleOf(typeName) {
        return _typeStyles.hasOwnProperty(typeName) ? _typeStyles[typeName] : ["transparent", ""]
    }

    // As tall as the content until it comes within 100 of the parent's height, then the whole parent.
    function _fitHeight(parentHeight) {
        return contentHeight > parentHeight - DpiSettings.scaling(100) ? parentHeight : contentHeight
    }

    // Removes the row at `index` from the list's current model, if it is still there.
    function _removeRow(index) {
        if (model && index >= 0 && index < model.count)
            model.remove(index)
    }

    width: DpiSettings.scaling(356)
    height: _fitHeight(parent ? parent.height : 0)
    clip: true
    spacing: DpiSettings.scaling(8)
    model: _ownModel

    delegate: SwipeDelegate {
        id: _card

        required property int index
        required property var model
        readonly property var typeStyle: _view._styleOf(model.type)
        property bool removing: false

        function requestRemoval() {
            if (!removing)
                _view._removeRow(index)
        }

        function fadeIn() {
            _animation.stop()
            _animation.property = "opacity"
            _animation.from = 0
            _animation.to = 1
            _animation.start()
        }

        width: ListView.view ? ListView.view.width : 0
        height: _message.height + _time.height + DpiSettings.scaling(32)
        text: ""
        clip: true
        padding: 0

        Component.onCompleted: fadeIn()
        onVisibleChanged: {
            if (visible)
                fadeIn()
        }

        ListView.onRemove: {
            removing = true
            _removal.start()
        }

        background: Rectangle {
            color: Theme.colorBackgroundAdditive
            radius: DpiSettings.scaling(8)

            RoundedRectangle {
                objectName: "typeBar"
                width: DpiSettings.scaling(4)
                height: parent.height
                topLeftRadius: DpiSettings.scaling(8)
                bottomLeftRadius: DpiSettings.scaling(8)
                color: _card.typeStyle[0]
            }
        }

        contentItem: Item {}

        Image {
            objectName: "typeIcon"
            x: DpiSettings.scaling(26)
            anchors.verticalCenter: parent.verticalCenter
            width: DpiSettings.scaling(32)
            height: DpiSettings.scaling(32)
            sourceSize.width: width
            sourceSize.height: height
            source: _card.typeStyle[1]
        }

        Column {
            x: DpiSettings.scaling(70)
            y: DpiSettings.scaling(16)
            width: _card.width - DpiSettings.scaling(90)
            spacing: DpiSettings.scaling(4)

            Label {
                id: _message
                width: parent.width
                text: _card.model.text ?? ""
                textFormat: Text.PlainText
                color: Theme.colorTextPrimary
                font.pixelSize: DpiSettings.fontScaling(14)
                font.weight: Font.DemiBold
                wrapMode: Text.WordWrap
            }

            Label {
                id: _time
                width: parent.width
                text: _card.model.date ?? ""
                textFormat: Text.PlainText
                color: Theme.colorTextSecondary
                font.pixelSize: DpiSettings.fontScaling(12)
                wrapMode: Text.WrapAnywhere
            }
        }

        MouseArea {
            objectName: "swipeArea"
            anchors.fill: parent
            visible: !_view.isShowAllNotifications
            enabled: visible
            drag.target: _card
            drag.axis: Drag.XAxis
            drag.smoothed: false
            onReleased: {
                if (_card.x > _card.width / 2 || _card.x < -_card.width / 2) {
                    _card.requestRemoval()
                } else {
                    _animation.stop()
                    _animation.property = "x"
                    _animation.from = _card.x
                    _animation.to = 0
                    _animation.start()
                }
            }
        }

        ImageButton {
            objectName: "closeButton"
            x: _card.width - width - DpiSettings.scaling(4)
            y: DpiSettings.scaling(4)
            size: "xxs"
            type: "clear"
            source: "qrc:/kx3uikit/icons/closes-gray.svg"
            visible: !_view.isShowAllNotifications
            enabled: visible
            onClicked: _card.requestRemoval()
        }

        PropertyAnimation {
            id: _animation
            target: _card
            duration: 500
            easing.type: Easing.InOutQuad
        }

        SequentialAnimation {
            id: _removal

            PropertyAction {
                target: _card
                property: "ListView.delayRemove"
                value: true
            }
            NumberAnimation {
                target: _card
                property: "opacity"
                to: 0
                duration: 500
            }
            PropertyAction {
                target: _card
                property: "ListView.delayRemove"
                value: false
            }
        }

        Timer {
            objectName: "expiryTimer"
            interval: 5000
            running: !_view.isShowAllNotifications
            onTriggered: _card.requestRemoval()
        }
    }
}
