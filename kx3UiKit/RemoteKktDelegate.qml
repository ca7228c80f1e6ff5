import QtQuick
import "internal"
import "internal/ShiftStates.js" as ShiftStates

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
        return ShiftStates.name(shiftStateName)
    }

    details: [
        _terminalRow,
        { key: qsTr("Юрлицо"), value: legalEntityName, shown: legalEntityName !== "" },
        { key: qsTr("Заводской номер ККТ"), value: serialNumber, shown: serialNumber !== "" },
        { key: qsTr("Состояние смены"), value: shiftStateNameFormat(shiftStateName), shown: _showsShift }
    ]

    CardTitleRow {
        id: _header

        height: _delegate.shortHeight
        name: _delegate.name
        kind: _delegate.deviceModel
        // The badges' own widths, hidden ones included.
        badgesWidth: _legalEntityBadge.width + _terminalBadge.width + _shiftBadge.width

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
