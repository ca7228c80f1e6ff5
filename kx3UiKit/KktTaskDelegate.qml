import QtQuick
import QtQuick.Controls.Basic
import "internal"

FoldingCard {
    id: _delegate

    required property int errorCode
    required property string errorMessage
    required property int index
    required property bool isCompleted
    required property var jsonAnswer
    required property var jsonTask
    required property string kktName
    required property string taskName
    required property var updatedAt
    required property string uuid

    readonly property bool isCurrentItem: ListView.isCurrentItem

    readonly property real _columnWidth: _infoLayoutShort.width / 5

    component TaskDetailRow: Row {
        id: _taskRow

        property string key: ""
        property string value: ""
        property int valueFormat: Text.PlainText

        Label {
            width: _taskRow.width / 5
            text: _taskRow.key
            textFormat: Text.PlainText
            color: Theme.colorTextSecondary
            font.pixelSize: DpiSettings.fontScaling(14)
        }

        Label {
            width: _taskRow.width - _taskRow.width / 5
            text: _taskRow.value
            textFormat: _taskRow.valueFormat
            color: Theme.colorTextPrimary
            font.pixelSize: DpiSettings.fontScaling(14)
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }
    }

    signal clicked
    signal repeatClicked(string uuid)

    function _taskTitle(key) {
        switch (key) {
        case "OpenShift":
            return qsTr("Открытие смены")
        case "CloseShift":
            return qsTr("Закрытие смены")
        case "getDeviceStatus":
            return qsTr("Запрос состояния ККТ")
        case "SyncDataTime":
            return qsTr("Установка даты и времени")
        case "CashIn":
            return qsTr("Внесение наличных")
        case "CashOut":
            return qsTr("Изъятие наличных")
        case "Sell":
            return qsTr("Чек прихода")
        case "SellReturn":
            return qsTr("Чек возврата прихода")
        case "Buy":
            return qsTr("Чек расхода")
        case "BuyReturn":
            return qsTr("Чек возврата расхода")
        case "BeginMarkingCodeValidation":
            return qsTr("Начать проверку КМ")
        case "GetMarkingCodeValidationStatus":
            return qsTr("Получить результат проверки КМ")
        case "AcceptMarkingCode":
            return qsTr("Принять реализацию КМ")
        case "DeclineMarkingCode":
            return qsTr("Отказаться от реализации КМ")
        case "ClearKmBuffer":
            return qsTr("Очистить таблицу проверенных КМ ФН-М")
        case "CancelMarkingCodeValidation":
            return qsTr("Прервать проверку КМ")
        case "Print":
            return qsTr("Нефискальная печать")
        case "LongDeviceStatus":
            return qsTr("Получение информации о кассе")
        case "GetFDOExchangeStatus":
            return qsTr("Получение информации об ОФД")
        case "GetTableData":
            return qsTr("Получение информации о ФН")
        }
        return key
    }

    function _hasAnswer(answer) {
        return (JSON.stringify(answer) ?? "").length > 4
    }

    bandHeight: DpiSettings.scaling(64)
    bandClickable: false
    dividerY: DpiSettings.scaling(63)
    unfolded: isCurrentItem

    Row {
        id: _infoLayoutShort

        x: DpiSettings.scaling(8)
        width: _delegate.width - DpiSettings.scaling(16)
        height: DpiSettings.scaling(64)

        Label {
            width: _delegate._columnWidth
            height: _infoLayoutShort.height
            verticalAlignment: Text.AlignVCenter
            text: new Date(Number(_delegate.updatedAt) * 1000).toLocaleString(Qt.locale(), "dd MMM hh:mm:ss")
            color: Theme.colorTextPrimary
            font.pixelSize: DpiSettings.fontScaling(14)
        }

        Label {
            width: _delegate._columnWidth
            height: _infoLayoutShort.height
            verticalAlignment: Text.AlignVCenter
            text: _delegate.kktName
            textFormat: Text.PlainText
            color: Theme.colorTextPrimary
            font.pixelSize: DpiSettings.fontScaling(14)
        }

        Label {
            width: _delegate._columnWidth
            height: _infoLayoutShort.height
            verticalAlignment: Text.AlignVCenter
            text: _delegate._taskTitle(_delegate.taskName)
            textFormat: Text.PlainText
            color: Theme.colorTextPrimary
            font.pixelSize: DpiSettings.fontScaling(14)
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }

        Item {
            width: _delegate._columnWidth
            height: _infoLayoutShort.height

            KXBadge {
                y: (parent.height - height) / 2
                size: "m"
                type: _delegate.isCompleted ? "secondary" : "attention"
                text: _delegate.isCompleted ? qsTr("Выполнена") : qsTr("Не выполнена")
            }
        }

        Row {
            id: _actions

            y: (_infoLayoutShort.height - height) / 2
            width: _delegate._columnWidth

            TextButton {
                id: _repeatButton

                size: "xs"
                text: qsTr("Повторить")
                visible: !_delegate.isCompleted
                onClicked: _delegate.repeatClicked(_delegate.uuid)
            }

            Item {
                width: _actions.width - (_repeatButton.visible ? _repeatButton.width : 0)
                height: DpiSettings.scaling(32)

                ImageButton {
                    x: parent.width - width
                    size: "xs"
                    source: "qrc:/kx3uikit/icons/arrow-down-blue.svg"
                    rotation: _delegate.isCurrentItem ? 180 : 0
                    onClicked: _delegate.clicked()
                }
            }
        }
    }

    // The gap under the summary, the detail rows and the margin below them.
    body: Component {
        Column {
            width: _delegate.width
            topPadding: DpiSettings.scaling(16)
            bottomPadding: DpiSettings.scaling(28)
            spacing: DpiSettings.scaling(16)

            TaskDetailRow {
                width: parent.width
                key: qsTr("Код ошибки")
                value: String(_delegate.errorCode)
                visible: _delegate.errorCode !== 0
            }

            TaskDetailRow {
                width: parent.width
                key: qsTr("Ошибка")
                value: _delegate.errorMessage
                visible: _delegate.errorMessage.length > 4
            }

            TaskDetailRow {
                width: parent.width
                key: qsTr("Команда")
                value: UiUtils.syntaxHighlight(_delegate.jsonTask, Theme.isDark)
                valueFormat: Text.RichText
            }

            TaskDetailRow {
                width: parent.width
                key: qsTr("Ответ")
                value: UiUtils.syntaxHighlight(_delegate.jsonAnswer, Theme.isDark)
                valueFormat: Text.RichText
                visible: _delegate._hasAnswer(_delegate.jsonAnswer)
            }
        }
    }
}
