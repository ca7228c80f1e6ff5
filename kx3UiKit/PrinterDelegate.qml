import QtQuick
import "internal"
import "internal/CardRows.js" as CardRows

LocalDeviceCard {
    id: _delegate

    required property var actions
    required property var info
    required property string jsonData
    required property string type

    readonly property bool isAvailableFull: _rows.length > 0 || _offersCashDrawer
    readonly property int shortHeight: DpiSettings.scaling(44)

    readonly property var _rows: CardRows.rows(info)
    readonly property bool _offersCashDrawer: !!actions?.cashdrawer

    signal actionClicked(string type)
    signal editClicked
    signal removeClicked

    function _typeName(key) {
        switch (key) {
        case "kkt":
            return qsTr("ККТ")
        case "pos":
            return qsTr("ESC/POS")
        case "zpl":
            return qsTr("ZLP")
        case "system":
            return qsTr("Системный принтер")
        }
        return ""
    }

    bandHeight: shortHeight
    bandClickable: isAvailableFull
    icon: "qrc:/kx3uikit/icons/printer-gray.svg"
    actionText: qsTr("Открыть денежный ящик")
    actionShown: _offersCashDrawer
    detailRows: _rows
    on_ActionPressed: actionClicked("cashdrawer")
    on_EditPressed: editClicked()
    on_RemovePressed: removeClicked()

    badges: KXBadge {
        y: (_delegate.shortHeight - height) / 2
        size: "m"
        type: "info"
        text: _delegate._typeName(_delegate.type)
    }
}
