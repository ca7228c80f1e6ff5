import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic

// Status card of a remote-support session; the host runs the session and reports its progress.
Dialog {
    id: _dialog

    property string accessCode: ""
    property string errorString: ""
    property string status: "start"

    signal closeClicked

    function _text(data): string {
        return data === undefined || data === null ? "" : String(data)
    }

    function setStatus(status: string, data) {
        _dialog.status = status
        if (status === "wait_connect_receiver")
            accessCode = _text(data)
        else if (status === "error_connect" || (status === "error_start" && data !== undefined))
            errorString = _text(data)
    }

    parent: Overlay.overlay
    closePolicy: Popup.NoAutoClose
    modal: false
    dim: true
    width: DpiSettings.scaling(384)
    height: DpiSettings.scaling(180)
    x: ((parent ? parent.width : 0) - width) / 2
    y: ((parent ? parent.height : 0) - height) / 2

    background: Rectangle {
        color: Theme.colorBackgroundPrimary
        radius: DpiSettings.scaling(10)
    }

    Overlay.modeless: Rectangle {
        color: Theme.colorOverlayLight
    }

    contentItem: Item {
        id: _content

        Column {
            x: DpiSettings.scaling(20)
            y: DpiSettings.scaling(20)
            width: _content.width - DpiSettings.scaling(40)

            Column {
                width: parent.width
                spacing: DpiSettings.scaling(24)
                visible: _dialog.status === "start"

                Label {
                    width: parent.width
                    text: qsTr("Устанавливается соединение с сервером")
                    color: Theme.colorTextPrimary
                    font.pixelSize: DpiSettings.fontScaling(16)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }

                KXWaiter {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: DpiSettings.scaling(60)
                    height: DpiSettings.scaling(60)
                }
            }

            Column {
                width: parent.width
                spacing: DpiSettings.scaling(24)
                visible: _dialog.status === "wait_connect_receiver"

                Column {
                    width: parent.width
                    spacing: DpiSettings.scaling(12)

                    Label {
                        width: parent.width
                        text: qsTr("Сообщите этот код сотруднику технической поддержки")
                        color: Theme.colorTextPrimary
                        font.pixelSize: DpiSettings.fontScaling(14)
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                    }

                    Label {
                        width: parent.width
                        text: _dialog.accessCode
                        textFormat: Text.PlainText
                        color: Theme.colorTextPrimary
                        font.pixelSize: DpiSettings.fontScaling(24)
                        font.weight: Font.Bold
                        font.letterSpacing: 2
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.NoWrap
                        elide: Text.ElideNone
                    }
                }

                Label {
                    width: parent.width
                    text: qsTr("Ожидание подключения сотрудника")
                    color: Theme.colorTextSecondary
                    font.pixelSize: DpiSettings.fontScaling(14)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
            }

            Column {
                width: parent.width
                spacing: DpiSettings.scaling(24)
                visible: _dialog.status === "error_start"

                Label {
                    width: parent.width
                    text: qsTr("Не удалось подключиться к серверу")
                    color: Theme.colorTextPrimary
                    font.pixelSize: DpiSettings.fontScaling(16)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }

                Label {
                    width: parent.width
                    text: _dialog.errorString
                    textFormat: Text.PlainText
                    color: Theme.colorTextPrimary
                    font.pixelSize: DpiSettings.fontScaling(16)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
            }
        }

        ImageButton {
            x: _content.width - width
            size: "xxs"
            type: "clear"
            source: "qrc:/kx3uikit/icons/exit-white.svg"
            onClicked: _dialog.closeClicked()
        }
    }
}
