import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "internal"
import "internal/CardRows.js" as CardRows

Column {
    id: _widget

    property var backgroundItem: ApplicationWindow.contentItem
    property bool enabledButton: false
    property int threadCount: 0
    property var threadInfo
    property int totalScore: 0

    readonly property var _entries: CardRows.rows(threadInfo)
    readonly property var _rating: resultAnswer(totalScore)

    signal launchTestClicked

    function resultAnswer(scores) {
        const score = Number(scores)
        if (score === 0)
            return { "text": qsTr("Неизвестно"), "color": Theme.colorTextPrimary }
        if (score > 500)
            return { "text": qsTr("Отлично"), "color": Theme.colorGreen }
        if (score >= 400 && score <= 500)
            return { "text": qsTr("Хорошо"), "color": Theme.colorBrand }
        if (score >= 200 && score < 400)
            return { "text": qsTr("Удовлетворительно"), "color": Theme.colorOrange }
        return { "text": qsTr("Плохо"), "color": Theme.colorRed }
    }

    function _text(value, fallback) {
        return value === undefined || value === null ? fallback : String(value)
    }

    // A new run starts from zero scores until the host hands over its results.
    function _launch() {
        for (let i = 0; i < _table.count; ++i) {
            const row = _table.itemAtIndex(i)
            if (row)
                row.reset()
        }
        launchTestClicked()
    }

    PagePanel {
        id: _panel

        page: _widget

        Label {
            x: DpiSettings.scaling(24)
            y: DpiSettings.scaling(24)
            text: qsTr("Производительность")
            color: Theme.colorTextPrimary
            font.pixelSize: DpiSettings.fontScaling(16)
            font.weight: Font.DemiBold
        }

        Column {
            id: _results

            x: DpiSettings.scaling(24)
            y: DpiSettings.scaling(84)
            width: _panel.width - DpiSettings.scaling(48)
            spacing: DpiSettings.scaling(12)
            visible: _widget._entries.length > 0

            ListView {
                id: _table

                width: _results.width
                height: contentHeight
                clip: true
                interactive: false
                currentIndex: -1
                model: _widget._entries

                header: DeviceTestDelegate {
                    width: _table.width
                    isHeader: true
                    dbScore: qsTr("Базы данных")
                    calcScore: qsTr("Расчеты")
                    listScore: qsTr("Списки")
                    fullScore: qsTr("Общие баллы")
                }

                delegate: DeviceTestDelegate {
                    required property var modelData

                    width: _table.width
                    name: _widget._text(modelData?.name, qsTr("Название режима"))
                    dbScore: _widget._text(modelData?.db_test, "0")
                    calcScore: _widget._text(modelData?.calc_test, "0")
                    listScore: _widget._text(modelData?.list_test, "0")
                    fullScore: _widget._text(modelData?.full, "0")
                }
            }

            KXDivider {
                width: _results.width
            }

            Label {
                text: qsTr("Количество потоков: %1").arg(_widget.threadCount)
                color: Theme.colorTextPrimary
                font.pixelSize: DpiSettings.fontScaling(16)
            }

            Label {
                text: qsTr("Всего: %1").arg(_widget.totalScore)
                color: Theme.colorTextPrimary
                font.pixelSize: DpiSettings.fontScaling(16)
            }

            Row {
                spacing: DpiSettings.scaling(8)

                Label {
                    height: DpiSettings.scaling(32)
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("Результат:")
                    color: Theme.colorTextPrimary
                    font.pixelSize: DpiSettings.fontScaling(16)
                }

                Label {
                    height: DpiSettings.scaling(32)
                    verticalAlignment: Text.AlignVCenter
                    text: _widget._rating.text
                    color: _widget._rating.color
                    font.pixelSize: DpiSettings.fontScaling(16)
                }
            }
        }
    }

    PageFooter {
        width: _widget.width

        TextButton {
            size: "l"
            type: "secondary"
            text: qsTr("Тестировать")
            enabled: _widget.enabledButton
            onClicked: _widget._launch()
        }
    }
}
