import QtQuick
import "internal"

LocalDeviceCard {
    id: _delegate

    required property var actions
    required property var jsondata
    required property var lastStatus
    required property string type

    readonly property bool isAvailableFull: _offersCompare
    property int shortHeight: DpiSettings.scaling(44)

    readonly property bool _offersCompare: !!actions?.compare

    signal actionClicked(string uuid, string type)
    signal editClicked(string uuid)
    signal removeClicked(string uuid)

    function _typeName(key) {
        switch (key) {
        case "sber":
            return qsTr("Сбербанк")
        case "yalunch":
            return qsTr("Ланч карта Яндекс")
        case "smartsale":
            return qsTr("SmarSale")
        case "yapay":
            return qsTr("Yandex.Pay")
        }
        return ""
    }

    bandHeight: shortHeight
    bandClickable: isAvailableFull
    icon: "qrc:/kx3uikit/icons/acquiring-gray.svg"
    actionText: qsTr("Сверка")
    actionShown: _offersCompare
    on_ActionPressed: actionClicked(uuid, "compare")
    on_EditPressed: editClicked(uuid)
    on_RemovePressed: removeClicked(uuid)

    badges: KXBadge {
        y: (_delegate.shortHeight - height) / 2
        size: "m"
        type: "info"
        text: _delegate._typeName(_delegate.type)
    }
}
