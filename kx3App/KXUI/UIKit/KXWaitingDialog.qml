import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import kx3UiKit

// The card shown while no terminal is connected: a busy indicator and the addresses to connect
// to. Five quick taps on the screen while it is open ask for the demo order.
Dialog {
    id: _dialog

    property Item backgroundItem
    property var appIp: []
    readonly property int demoTapCount: 5
    property int tapCount: 0

    signal demoRequested()

    function registerTap() {
        tapCount += 1
        _resetTimer.restart()
        if (tapCount >= demoTapCount) {
            tapCount = 0
            _resetTimer.stop()
            demoRequested()
        }
    }

    parent: Overlay.overlay
    x: (parent ? parent.width : 0) / 2 - width / 2
    y: (parent ? parent.height : 0) / 2 - height / 2
    width: DpiSettings.scaling(384)
    height: DpiSettings.scaling(252)
    padding: 0
    modal: true
    closePolicy: Popup.NoAutoClose
    background: Item {}

    // The overlay takes every press and release while a modal popup is shown, over the dimmer
    // and over the card alike. Taps count only while this dialog is open.
    Overlay.onReleased: {
        if (_dialog.opened)
            registerTap()
    }

    readonly property BackdropBlur _backdrop: BackdropBlur {
        source: _dialog.backgroundItem
    }

    Overlay.modal: BackdropDimmer {
        blur: _dialog._backdrop
    }

    Timer {
        id: _resetTimer

        interval: 2000
        repeat: false
        onTriggered: _dialog.tapCount = 0
    }

    contentItem: Rectangle {
        radius: DpiSettings.scaling(12)
        color: Theme.colorBackgroundPrimary

        Column {
            x: DpiSettings.scaling(24)
            y: DpiSettings.scaling(38)
            width: parent.width - DpiSettings.scaling(48)
            spacing: DpiSettings.scaling(12)

            KXWaiter {
                objectName: "waiter"
                x: (parent.width - width) / 2
                width: DpiSettings.scaling(60)
                height: DpiSettings.scaling(60)
            }

            Label {
                objectName: "title"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: DpiSettings.scaling(16)
                color: Theme.colorTextSecondary
                text: qsTr("Ожидание подключения")
            }

            Column {
                objectName: "addresses"
                width: parent.width
                spacing: DpiSettings.scaling(6)

                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: DpiSettings.scaling(12)
                    color: Theme.colorTextSecondary
                    text: qsTr("Доступные ip для подключения:")
                }

                Repeater {
                    model: _dialog.appIp

                    Label {
                        required property var modelData

                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: DpiSettings.scaling(12)
                        color: Theme.colorTextSecondary
                        text: modelData && modelData.address !== undefined && modelData.address !== null
                              ? String(modelData.address) : ""
                    }
                }
            }
        }
    }
}
