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

    CardTitleRow {
        id: _header

        height: _delegate.shortHeight
        name: _delegate.name
        kind: _delegate.typeNameFormat(_delegate.type)
        // Places the badges by the terminal badge's width.
        badgesWidth: _terminalBadge.width + DpiSettings.scaling(24)

        Item {
            width: DpiSettings.scaling(16)
            height: _header.height
        }

        KXBadge {
            id: _terminalBadge

            y: (_header.height - height) / 2
            size: "m"
            type: "info"
            text: _delegate._terminalBadgeText
            textFormat: Text.PlainText
        }

        Item {
            width: DpiSettings.scaling(16)
            height: _header.height
        }

        KXBadge {
            y: (_header.height - height) / 2
            size: "m"
            type: _delegate.isOnline ? "secondary" : "attention"
            text: _delegate.isOnline ? qsTr("В сети") : qsTr("Не в сети")
        }
    }
}
