import QtQuick
import "internal"

DeviceListPage {
    id: _view

    required property var model
    property var remoteModel: []
    property bool visibleTaskManagerButton: true

    signal actionClicked(string uuid, string action)
    signal addClicked
    signal editClicked(string uuid)
    signal removeClicked(string uuid, string name)
    signal taskManagerClicked

    title: qsTr("Доступные устройства")

    // Both lists are as tall as their cards and scroll as one.
    Flickable {
        id: _scroll

        width: _view.area.width
        height: _view.area.height
        clip: true
        contentHeight: _content.height
        interactive: contentHeight > height

        Column {
            id: _content

            width: _scroll.width

            ListView {
                id: _list

                objectName: "printerwidget.printersview"
                width: _content.width
                height: contentHeight
                interactive: false
                currentIndex: -1
                model: _view.model

                delegate: PrinterDelegate {
                    id: _card

                    width: _list.width
                    onActionClicked: type => _view.actionClicked(_card.uuid, type)
                    onEditClicked: _view.editClicked(_card.uuid)
                    onRemoveClicked: _view.removeClicked(_card.uuid, _card.name)
                }
            }

            ListView {
                id: _remoteList

                objectName: "printerwidget.remoteprintersview"
                width: _content.width
                height: contentHeight
                interactive: false
                currentIndex: -1
                model: _view.remoteModel

                delegate: RemotePrinterDelegate {
                    width: _remoteList.width
                }
            }
        }
    }

    buttons: [
        TextButton {
            y: (parent.height - height) / 2
            size: "l"
            type: "stroke"
            text: qsTr("Диспетчер печати")
            visible: _view.visibleTaskManagerButton
            onClicked: _view.taskManagerClicked()
        },
        TextButton {
            y: (parent.height - height) / 2
            size: "l"
            type: "secondary"
            text: qsTr("Добавить")
            onClicked: _view.addClicked()
        }
    ]
}
