import QtQuick
import QtQuick.Controls.Basic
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

    Row {
        id: _header

        width: _delegate.width - DpiSettings.scaling(150)
        height: _delegate.shortHeight

        Item {
            width: DpiSettings.scaling(8)
            height: _header.height
        }

        Image {
            y: (_header.height - height) / 2
            width: DpiSettings.scaling(20)
            height: DpiSettings.scaling(20)
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/kx3uikit/icons/terminal-gray.svg"
        }

        Item {
            width: DpiSettings.scaling(8)
            height: _header.height
        }

        Label {
            y: (_header.height - height) / 2
            text: _delegate.name
            textFormat: Text.PlainText
            color: Theme.colorTextPrimary
            font.pixelSize: DpiSettings.fontScaling(16)
            font.bold: true
        }

        Item {
            width: DpiSettings.scaling(16)
            height: _header.height
        }

        Label {
            y: (_header.height - height) / 2
            text: _delegate.typeNameFormat(_delegate.type)
            textFormat: Text.PlainText
            color: Theme.colorTextPrimary
            font.pixelSize: DpiSettings.fontScaling(14)
            font.bold: true
        }

        // Places the badges by the terminal badge's width.
        Item {
            width: _header.width - x - _terminalBadge.width - DpiSettings.scaling(24)
            height: _header.height
        }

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
