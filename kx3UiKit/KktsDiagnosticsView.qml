import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import "internal"

Item {
    id: _view

    property bool dataForSendIsEmpty: false
    property int documentNumber: 0
    property int fnCode: 0
    property int fnCommandCode: 0
    property string fnDescription: ""
    property string lastSuccessConnectionDateTime: ""
    property string lastSuccessKeysUpdate: ""
    property var model: _rows()
    property int networkCode: 0
    property string networkDescription: ""
    property int notSentCount: 0
    property string notSentFirstDocDateTime: ""
    property int notSentFirstDocNumber: 0
    property int ofdCode: 0
    property string ofdDescription: ""

    signal backClicked

    // ISO 8601 text as the engine's Date reads it; an invalid date gives the empty text.
    function _formatDateTime(text) {
        return new Date(text).toLocaleString(Qt.locale(), "dd MMM hh:mm")
    }

    function _rows() {
        const rows = Array.of(
            { key: qsTr("Количество неотправленных ФД"), value: notSentCount },
            { key: qsTr("Номер первого неотправленного ФД"), value: notSentFirstDocNumber },
            { key: qsTr("Ошибка сети"), value: networkDescription !== "" ? networkDescription : "-" },
            { key: qsTr("Код ошибки сети"), value: networkCode },
            { key: qsTr("Ошибка ОФД"), value: ofdDescription !== "" ? ofdDescription : "-" },
            { key: qsTr("Код ошибки ОФД"), value: ofdCode },
            { key: qsTr("Ошибка фискального накопителя"), value: fnDescription !== "" ? fnDescription : "-" },
            { key: qsTr("Код ошибки фискального накопителя"), value: fnCode },
            { key: qsTr("Номер ФД, на котором произошла ошибка"), value: documentNumber },
            { key: qsTr("Команда ФН, на которой произошла ошибка"), value: fnCommandCode },
            { key: qsTr("Контейнер для отправки пуст"), value: dataForSendIsEmpty ? qsTr("Да") : qsTr("Нет") })
        if (lastSuccessConnectionDateTime !== "")
            rows.push({ key: qsTr("Дата и время последнего успешного соединения с ОФД"),
                        value: _formatDateTime(lastSuccessConnectionDateTime) })
        if (lastSuccessKeysUpdate !== "")
            rows.push({ key: qsTr("Дата и время последнего успешного обновления ключей"),
                        value: _formatDateTime(lastSuccessKeysUpdate) })
        if (notSentFirstDocDateTime !== "")
            rows.push({ key: qsTr("Дата и время первого неотправленного ФД"),
                        value: _formatDateTime(notSentFirstDocDateTime) })
        return rows
    }

    Rectangle {
        id: _panel

        width: _view.width
        height: _view.height
        radius: DpiSettings.scaling(12)
        color: Theme.colorBackgroundBasic

        PageHeader {
            x: DpiSettings.scaling(24)
            y: DpiSettings.scaling(24)
            title: qsTr("Диагностика ОФД")
            onBackClicked: _view.backClicked()
        }

        ListView {
            id: _list

            x: DpiSettings.scaling(24)
            y: DpiSettings.scaling(92)
            width: _panel.width - DpiSettings.scaling(48)
            height: _panel.height - DpiSettings.scaling(92)
            clip: true
            interactive: contentHeight > height
            model: _view.model

            // A row that is not an object shows nothing.
            delegate: Column {
                id: _entry

                required property var modelData
                readonly property bool _isRow: modelData !== null && typeof modelData === "object"

                width: _list.width
                height: _isRow ? implicitHeight : 0
                visible: _isRow

                RowLayout {
                    width: _list.width - DpiSettings.scaling(32)
                    height: DpiSettings.scaling(38)

                    Label {
                        Layout.preferredWidth: DpiSettings.scaling(450)
                        Layout.alignment: Qt.AlignVCenter
                        text: _entry._isRow ? _entry.modelData.key : ""
                        textFormat: Text.PlainText
                        color: Theme.colorTextSecondary
                        font.pixelSize: DpiSettings.fontScaling(14)
                        wrapMode: Text.WordWrap
                    }

                    Label {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        text: _entry._isRow ? String(_entry.modelData.value) : ""
                        textFormat: Text.PlainText
                        color: Theme.colorTextPrimary
                        font.pixelSize: DpiSettings.fontScaling(14)
                        wrapMode: Text.WordWrap
                    }
                }

                KXDivider {
                    width: _list.width
                }
            }
        }
    }
}
