import QtQuick
import "internal"
import "internal/CardRows.js" as CardRows

RemoteDeviceCard {
    id: _delegate

    required property var purposes
    required property string type

    function typeNameFormat(type) {
        switch (type) {
        case "pos":
            return qsTr("Чековый принтер")
        case "system":
            return qsTr("Системный принтер")
        case "zpl":
            return qsTr("Принтер этикеток")
        case "kkt":
            return qsTr("Принтер ККТ")
        }
        return type
    }

    readonly property var _purposes: CardRows.rows(purposes)

    details: [
        _terminalRow,
        { key: qsTr("Тип"), value: typeNameFormat(type) },
        { key: qsTr("Печатает"), value: _purposes.join(", "), shown: _purposes.length > 0 }
    ]

    _kind: typeNameFormat(type)
}
