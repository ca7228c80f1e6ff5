import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "internal"

Dialog {
    id: _dialog

    property string acceptText: qsTr("Продолжить")
    property string acceptType: "secondary"
    property Item backgroundItem: ApplicationWindow.contentItem
    property string body: ""
    property bool enableAccept: true
    property string iconSource: ""
    property bool isError: false
    property string text: ""
    // Of the title and the body; Text.PlainText for texts that come from outside.
    property int textFormat: Text.AutoText
    property bool visibleAccept: true
    property bool visibleCancel: true
    property bool visibleFooter: true

    function show(title, body, isError = true) {
        _dialog.text = title
        _dialog.body = body
        _dialog.isError = isError
        open()
    }

    parent: Overlay.overlay
    modal: true
    dim: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    width: Math.min(DpiSettings.scaling(384), (parent ? parent.width : 0) - DpiSettings.scaling(16))
    height: _content.height
    x: (parent ? parent.width : 0) / 2 - width / 2
    y: (parent ? parent.height : 0) / 2 - height / 2

    background: Item {}

    Overlay.modal: BlurredDimmer {
        source: _dialog.backgroundItem
    }

    contentItem: Item {
        Column {
            id: _content
            width: _dialog.width

            Rectangle {
                id: _card
                width: _content.width
                height: _textColumn.height + DpiSettings.scaling(48)
                color: Theme.colorBackgroundPrimary
                radius: DpiSettings.scaling(12)

                Column {
                    id: _textColumn
                    x: DpiSettings.scaling(24)
                    y: DpiSettings.scaling(24)
                    width: _card.width - DpiSettings.scaling(48)
                    spacing: DpiSettings.scaling(10)

                    Image {
                        id: _icon
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: DpiSettings.scaling(32)
                        height: DpiSettings.scaling(32)
                        source: _dialog.iconSource !== "" ? _dialog.iconSource
                                : (_dialog.isError ? "qrc:/kx3uikit/icons/attention-red.svg"
                                                   : "qrc:/kx3uikit/icons/attention-green.svg")
                    }

                    Item {
                        width: _textColumn.width
                        height: DpiSettings.scaling(1)
                    }

                    Label {
                        width: _textColumn.width
                        text: _dialog.text
                        textFormat: _dialog.textFormat
                        color: Theme.colorTextPrimary
                        font.pixelSize: DpiSettings.fontScaling(18)
                        font.weight: Font.Bold
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }

                    Label {
                        width: _textColumn.width
                        text: _dialog.body
                        textFormat: _dialog.textFormat
                        color: Theme.colorTextPrimary
                        font.pixelSize: DpiSettings.fontScaling(14)
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }
                }
            }

            DialogFooter {
                width: _content.width
                y: _card.height
                acceptText: _dialog.acceptText
                acceptType: _dialog.acceptType
                enableAccept: _dialog.enableAccept
                fullWidthAccept: !_dialog.visibleCancel
                visible: _dialog.visibleFooter
                visibleAccept: _dialog.visibleAccept
                visibleReject: _dialog.visibleCancel
                onAccepted: _dialog.accept()
                onRejected: _dialog.reject()
            }
        }
    }
}
