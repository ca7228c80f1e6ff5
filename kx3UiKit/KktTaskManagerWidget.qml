import QtQuick
import QtQuick.Controls.Basic
import "internal"

Rectangle {
    id: _widget

    required property var model

    signal backClicked
    signal repeatTaskClicked(string uuid)

    color: Theme.colorBackgroundBasic
    radius: DpiSettings.scaling(8)

    PageHeader {
        x: DpiSettings.scaling(24)
        y: DpiSettings.scaling(24)
        spacing: DpiSettings.scaling(8)
        backColor: Theme.colorBackgroundMain
        title: qsTr("Диспетчер команд")
        onBackClicked: _widget.backClicked()
    }

    ListView {
        id: _list

        x: DpiSettings.scaling(24)
        y: DpiSettings.scaling(76)
        width: _widget.width - DpiSettings.scaling(40)
        height: _widget.height - DpiSettings.scaling(76)
        clip: true
        interactive: contentHeight > height
        currentIndex: -1
        model: _widget.model

        header: Item {
            width: _list.width
            height: DpiSettings.scaling(60)

            Row {
                Repeater {
                    model: [qsTr("Дата и время"), qsTr("Имя ККТ"), qsTr("Задача"), qsTr("Статус")]

                    Label {
                        required property string modelData

                        width: _list.width / 5
                        height: DpiSettings.scaling(60)
                        leftPadding: DpiSettings.scaling(4)
                        verticalAlignment: Text.AlignVCenter
                        text: modelData
                        color: Theme.colorTextSecondary
                        font.pixelSize: DpiSettings.fontScaling(14)
                        font.bold: true
                    }
                }
            }

            KXDivider {
                y: DpiSettings.scaling(60)
                width: _list.width
            }
        }

        // One row open at a time; the open row's chevron closes it.
        delegate: KktTaskDelegate {
            id: _row

            width: _list.width
            onClicked: _list.currentIndex = _list.currentIndex === _row.index ? -1 : _row.index
            onRepeatClicked: uuid => _widget.repeatTaskClicked(uuid)
        }
    }
}
