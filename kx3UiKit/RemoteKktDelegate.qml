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

    _kind: deviceModel
    _legalEntityName: legalEntityName
    _hasStateBadge: true
    _stateShown: _showsShift
    _stateText: shiftStateNameFormat(shiftStateName)
    _stateType: shiftStateBadgeFormat(shiftStateName)
}
