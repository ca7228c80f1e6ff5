import QtQuick
import "internal"
import "internal/ShiftStates.js" as ShiftStates

DeviceCard {
    id: _delegate

    required property string configurationVersion
    required property string deviceModel
    required property string ffdVersion
    required property string firmwareVersion
    required property bool fnContainsKeysUpdaterServerUri
    required property bool fnCriticalError
    required property string fnError
    required property string fnFfdVersion
    required property string fnLivePhase
    required property bool fnMemoryOverflow
    required property bool fnNeedReplacement
    required property string fnNumber
    required property string fnNumberOfRegistrations
    required property bool fnOfdTimeout
    required property string fnRegistrationsRemaining
    required property bool fnResourceExhausted
    required property string fnStateDescription
    required property var fnValidityDate
    required property string fnVersion
    required property int index
    required property bool isBusy
    required property bool isConnected
    // Seconds since 1970 in a 32-bit int: good until January 2038.
    required property int lastSuccessConnectionAt
    required property string legalEntityName
    required property int modelCode
    required property string networkError
    required property int notSentCount
    required property string ofdError
    required property string ofdName
    required property int receiptLineLength
    required property int receiptLineLengthPix
    required property string registrationNumber
    required property string serialNumber
    required property string shiftStateName
    required property string type

    property bool isShiftOpen: shiftStateName === "opened" || shiftStateName === "expired"
    property int shortHeight: DpiSettings.scaling(44)

    signal actionClicked(string uuid, string type)
    signal closeShiftClicked
    signal editClicked(string uuid)
    signal massOperationClicked
    signal ofdDiagnosticsClicked
    signal openShiftClicked
    signal removeClicked(string uuid)
    signal syncTime
    signal xReportClicked

    function shiftStateNameFormat(shiftStateName) {
        return ShiftStates.name(shiftStateName)
    }

    function _formatDate(seconds) {
        const value = Number(seconds)
        return value > 0 ? new Date(value * 1000).toLocaleString(Qt.locale(), "hh:mm dd.MM.yyyy") : ""
    }

    bandHeight: shortHeight

    band: Component {
        Item {
            CardTitleRow {
                id: _leftHeader

                height: _delegate.shortHeight
                name: _delegate.name
                kind: _delegate.deviceModel
                legalEntityName: _delegate.legalEntityName
                badgesWidth: _leftHeader.legalEntityBadge.width + DpiSettings.scaling(100)

                KXBadge {
                    y: (_leftHeader.height - height) / 2
                    size: "m"
                    type: _delegate.isConnected ? "secondary" : "attention"
                    text: _delegate.isConnected ? qsTr("Подключен") : qsTr("Не подключен")
                }
            }

            Row {
                id: _rightHeader

                x: _delegate.width - width - DpiSettings.scaling(8)
                height: _delegate.shortHeight

                DeviceCardButtons {
                    y: (_rightHeader.height - height) / 2
                    onEditClicked: _delegate.editClicked(_delegate.uuid)
                    onRemoveClicked: _delegate.removeClicked(_delegate.uuid)
                }

                FoldingChevron {
                    height: _rightHeader.height
                    open: _delegate.isFullShow
                    animated: _delegate.settled
                }
            }
        }
    }

    body: Component {
        CardBodyColumn {
            id: _body

            readonly property var details: [
                { key: qsTr("Состояние смены"), value: _delegate.shiftStateNameFormat(_delegate.shiftStateName),
                  color: _delegate.shiftStateName === "expired" ? Theme.colorRed : Theme.colorTextPrimary },
                { key: qsTr("Заводской номер ККТ"), value: _delegate.serialNumber },
                { key: qsTr("Номер фискального накопителя"), value: _delegate.fnNumber },
                { key: qsTr("Версия фискального накопителя"), value: _delegate.fnVersion },
                { key: qsTr("Версия конфигурации ККТ"), value: _delegate.configurationVersion },
                { key: qsTr("Версия ФФД"), value: _delegate.ffdVersion },
                { key: qsTr("Версия ФФД фискального накопителя"), value: _delegate.fnFfdVersion },
                { key: qsTr("Количество проведенных регистраций"), value: _delegate.fnNumberOfRegistrations },
                { key: qsTr("Количество оставшихся регистраций"), value: _delegate.fnRegistrationsRemaining },
                { key: qsTr("Срок действия фискального накопителя"),
                  value: _delegate._formatDate(_delegate.fnValidityDate),
                  shown: Number(_delegate.fnValidityDate) > 0 },
                { key: qsTr("Регистрационный номер"), value: _delegate.registrationNumber },
                { key: qsTr("ОФД"), value: _delegate.ofdName },
                { key: qsTr("Последнее соединение с ОФД"),
                  value: _delegate._formatDate(_delegate.lastSuccessConnectionAt),
                  shown: _delegate.lastSuccessConnectionAt > 0 },
                { key: qsTr("Количество неотправленных документов"), value: String(_delegate.notSentCount) },
                { key: qsTr("Ошибки сети"), value: _delegate.networkError },
                { key: qsTr("Ошибки ОФД"), value: _delegate.ofdError },
                { key: qsTr("Ошибки ФН"), value: _delegate.fnError }
            ]

            card: _delegate

            Row {
                width: _body.width
                height: DpiSettings.scaling(48)
                spacing: DpiSettings.scaling(8)

                TextButton {
                    size: "xs"
                    type: "secondary"
                    text: qsTr("Открыть смену")
                    visible: !_delegate.isShiftOpen
                    onClicked: _delegate.openShiftClicked()
                }

                TextButton {
                    size: "xs"
                    type: "attention"
                    text: qsTr("Закрыть смену")
                    visible: _delegate.isShiftOpen
                    onClicked: _delegate.closeShiftClicked()
                }

                TextButton {
                    size: "xs"
                    type: "primary"
                    text: qsTr("Диагностика ОФД")
                    onClicked: _delegate.ofdDiagnosticsClicked()
                }

                TextButton {
                    size: "xs"
                    type: "primary"
                    text: qsTr("X-отчет")
                    onClicked: _delegate.xReportClicked()
                }

                TextButton {
                    size: "xs"
                    type: "primary"
                    text: qsTr("Массовые операции")
                    onClicked: _delegate.massOperationClicked()
                }

                TextButton {
                    size: "xs"
                    type: "secondary"
                    text: qsTr("Синхронизировать время")
                    visible: !_delegate.isShiftOpen
                    onClicked: _delegate.syncTime()
                }
            }

            Repeater {
                model: _body.details

                DeviceDetailRow {
                    required property var modelData

                    width: _body.width
                    key: modelData.key
                    value: modelData.value
                    valueColor: modelData.color ?? Theme.colorTextPrimary
                    shown: modelData.shown ?? true
                }
            }
        }
    }
}
