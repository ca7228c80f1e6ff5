import QtQuick
import "internal"
import "internal/CardRows.js" as CardRows

LocalDeviceCard {
    id: _delegate

    required property var actions
    required property var info
    required property var jsonData
    required property var lastStatus
    required property string type

    readonly property bool isAvailableFull: _rows.length > 0 || _offersCalibration
    readonly property int shortHeight: DpiSettings.scaling(44)

    readonly property var _rows: CardRows.rows(info)
    readonly property string _statusMessage: typeof lastStatus?.message === "string" ? lastStatus.message : ""
    readonly property bool _offersCalibration: !!actions?.calibrate

    signal actionClicked(string uuid, string type)
    signal editClicked(string uuid)
    signal removeClicked(string uuid)

    function _typeName(key) {
        switch (key) {
        case "com":
            return qsTr("COM")
        case "keyboard":
            return qsTr("HID")
        case "bluetooth":
            return qsTr("Bluetooth")
        case "camera":
            return qsTr("Камера")
        }
        return "unknown"
    }

    bandHeight: shortHeight
    bandClickable: isAvailableFull
    icon: "qrc:/kx3uikit/icons/scanner-gray.svg"
    actionText: qsTr("Калибровать")
    actionShown: _offersCalibration
    detailRows: _rows
    on_ActionPressed: actionClicked(uuid, "calibrate")
    on_EditPressed: editClicked(uuid)
    on_RemovePressed: removeClicked(uuid)

    badges: Row {
        spacing: DpiSettings.scaling(8)

        KXBadge {
            y: (_delegate.shortHeight - height) / 2
            size: "m"
            type: _delegate.lastStatus?.isError ? "attention" : "secondary"
            text: _delegate._statusMessage
            textFormat: Text.PlainText
            visible: _delegate._statusMessage !== ""
        }

        KXBadge {
            y: (_delegate.shortHeight - height) / 2
            size: "m"
            type: "info"
            text: _delegate._typeName(_delegate.type)
        }
    }
}
