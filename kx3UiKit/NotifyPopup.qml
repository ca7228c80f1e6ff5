import QtQuick
import QtQuick.Controls.Basic
import "internal/NotifyRows.js" as NotifyRows

// Notification centre: every message, newest first, kept for the popup's lifetime; counts the
// messages added since it was last opened.
Popup {
    id: _popup

    property int notificationsCount: 0

    function addNotify(type, message) {
        _rows.insert(0, NotifyRows.rowFor(type, message, new Date()))
        notificationsCount += 1
    }

    function stringByType(type) {
        return NotifyRows.stringByType(type)
    }

    closePolicy: Popup.CloseOnPressOutside
    modal: false
    dim: false
    padding: 0
    width: DpiSettings.scaling(356)
    height: (parent ? parent.height : 0) - y - DpiSettings.scaling(12)
    background: Item {}

    onOpened: notificationsCount = 0

    NotifyView {
        y: DpiSettings.scaling(12)
        width: _popup.width
        height: _popup.height - DpiSettings.scaling(12)
        isShowAllNotifications: true
        model: ListModel {
            id: _rows
        }
    }
}
