import QtQuick
import QtQuick.Controls.Basic

// One device found by a search: its kind and how it is reached.
Rectangle {
    id: _delegate

    required property string connectionType
    required property string ip
    required property string mac
    required property int port
    required property string type

    readonly property var _deviceIcons: ({
        "Принтер": "qrc:/kx3uikit/icons/printer-gray.svg",
        "Ккт": "qrc:/kx3uikit/icons/terminal-gray.svg",
        "Эквайринг": "qrc:/kx3uikit/icons/acquiring-gray.svg",
        "Весы": "qrc:/kx3uikit/icons/scale-gray.svg"
    })
    readonly property var _linkIcons: ({
        "ip": "qrc:/kx3uikit/icons/world-white.svg",
        "bluetooth": "qrc:/kx3uikit/icons/bluetooth-white.svg"
    })

    function _lookup(table, key, fallback) {
        return Object.keys(table).includes(key) ? table[key] : fallback
    }

    function linkText() {
        return connectionType === "ip" ? "IP: %1:%2".arg(ip).arg(port)
                                       : "%1 %2".arg(connectionType).arg(mac)
    }

    width: parent ? parent.width : 0
    height: DpiSettings.scaling(64)
    radius: DpiSettings.scaling(12)
    color: Theme.colorBackgroundMain

    Row {
        x: DpiSettings.scaling(12)
        y: DpiSettings.scaling(12)
        height: DpiSettings.scaling(40)
        spacing: DpiSettings.scaling(8)

        Image {
            y: DpiSettings.scaling(4)
            width: DpiSettings.scaling(32)
            height: DpiSettings.scaling(32)
            sourceSize.width: width
            sourceSize.height: height
            source: _delegate._lookup(_delegate._deviceIcons, _delegate.type,
                                      "qrc:/kx3uikit/icons/warning-gray.svg")
            antialiasing: true
            mipmap: true
            autoTransform: true
        }

        Column {
            Label {
                text: _delegate.type
                color: Theme.colorTextPrimary
                font.pixelSize: DpiSettings.fontScaling(16)
                font.weight: Font.DemiBold
                textFormat: Text.PlainText
            }

            Label {
                text: _delegate.linkText()
                color: Theme.colorTextPrimary
                font.pixelSize: DpiSettings.fontScaling(12)
                font.weight: Font.DemiBold
                textFormat: Text.PlainText
            }
        }
    }

    Row {
        x: _delegate.width - width - DpiSettings.scaling(12)
        y: DpiSettings.scaling(22)
        height: DpiSettings.scaling(20)

        Image {
            width: DpiSettings.scaling(20)
            height: DpiSettings.scaling(20)
            sourceSize.width: width
            sourceSize.height: height
            source: _delegate._lookup(_delegate._linkIcons, _delegate.connectionType, "")
        }
    }
}
