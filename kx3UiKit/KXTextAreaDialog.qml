import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "internal"

Dialog {
    id: _dialog

    property Item backgroundItem: ApplicationWindow.contentItem
    property string placeholderText: ""
    property alias text: _textArea.text

    parent: Overlay.overlay
    modal: true
    dim: true
    x: DpiSettings.scaling(12)
    y: DpiSettings.scaling(12)
    width: (parent ? parent.width : 0) - DpiSettings.scaling(24)
    height: (parent ? parent.height : 0) / 2

    background: Item {}
    header: Item {}

    Overlay.modal: BlurredDimmer {
        source: _dialog.backgroundItem
    }

    contentItem: Item {
        id: _column

        Rectangle {
            id: _card
            width: _column.width
            height: _column.height - DpiSettings.scaling(88)
            color: Theme.colorBackgroundPrimary
            radius: DpiSettings.scaling(12)

            Label {
                x: DpiSettings.scaling(24)
                y: DpiSettings.scaling(24)
                text: _dialog.title
                color: Theme.colorTextPrimary
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }

            KXTextArea {
                id: _textArea
                objectName: "kxtextareadialog.text_area"
                x: DpiSettings.scaling(24)
                y: DpiSettings.scaling(64)
                width: _card.width - DpiSettings.scaling(48)
                height: _card.height - DpiSettings.scaling(64) - DpiSettings.scaling(20)
                areaHeight: height
                placeholderText: _dialog.placeholderText
            }
        }

        DialogFooter {
            id: _footer
            y: _card.height
            width: _column.width
            height: DpiSettings.scaling(72)
            acceptText: qsTr("Сохранить")
            color: Theme.colorBackgroundPrimary
            radius: DpiSettings.scaling(12)
            onAccepted: _dialog.accepted()
            onRejected: {
                _textArea.clearArea()
                _dialog.rejected()
            }
        }
    }
}
