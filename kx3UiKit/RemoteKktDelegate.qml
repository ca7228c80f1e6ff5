import QtQuick
import QtQuick.Controls.Basic
import "internal"

RemoteDeviceCard {
    id: _delegate

    required property string deviceModel
    required property string legalEntityName
    required property string serialNumber
    required property string shiftStateName

    readonly property bool _showsShift: isOnline && shiftStateName !== ""

    function shiftStateBadgeFormat(shiftStateName) {
        switch (shiftStateName) {
        case "opened":
            return "secondary"
        case "closed":
            return "attention"
        }
        return "warning"
    }

    function shiftStateNameFormat(shiftStateName) {
        switch (shiftStateName) {
        case "opened":
            return qsTr("Открыта")
        case "closed":
            return qsTr("Закрыта")
        case "expired":
            return qsTr("Смена истекла")
        }
        return shiftStateName
    }

    details: [
        _terminalRow,
        { key: qsTr("Юрлицо"), value: legalEntityName, shown: legalEntityName !== "" },
        { key: qsTr("Заводской номер ККТ"), value: serialNumber, shown: serialNumber !== "" },
        { key: qsTr("Состояние смены"), value: shiftStateNameFormat(shiftStateName), shown: _showsShift }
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
            text: _delegate.deviceModel
            textFormat: Text.PlainText
            color: Theme.colorTextPrimary
            font.pixelSize: DpiSettings.fontScaling(14)
            font.bold: true
        }

        // Places the badges by their own widths, hidden ones included.
        Item {
            width: _header.width - x - _legalEntityBadge.width - _terminalBadge.width - _shiftBadge.width
            height: _header.height
        }

        KXBadge {
            id: _legalEntityBadge

            y: (_header.height - height) / 2
            size: "m"
            type: "info"
            text: _delegate.legalEntityName
            textFormat: Text.PlainText
            visible: _delegate.legalEntityName !== ""
        }

        Item {
            width: DpiSettings.scaling(16)
            height: _header.height
        }

        KXBadge {
            id: _shiftBadge

            y: (_header.height - height) / 2
            size: "m"
            type: _delegate.shiftStateBadgeFormat(_delegate.shiftStateName)
            text: _delegate.shiftStateNameFormat(_delegate.shiftStateName)
            textFormat: Text.PlainText
            visible: _delegate._showsShift
        }

        Item {
            width: DpiSettings.scaling(16)
            height: _header.height
            visible: _delegate._showsShift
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
