import QtQuick
import QtQuick.Controls.Basic
import "internal"
import "internal/CardRows.js" as CardRows

FoldingCard {
    id: _delegate

    required property var actions
    required property var info
    required property var jsonData
    required property var lastStatus
    required property string name
    required property string type
    required property string uuid

    readonly property bool isAvailableFull: _rows.length > 0 || _offersCalibration
    property bool isFullShow: false
    readonly property int shortHeight: DpiSettings.scaling(44)

    readonly property var _rows: CardRows.rows(info)
    readonly property string _statusMessage: typeof lastStatus?.message === "string" ? lastStatus.message : ""
    readonly property bool _offersCalibration: !!actions?.calibrate

    signal actionClicked(string uuid, string type)
    signal editClicked(string uuid)
    signal removeClicked(string uuid)

    function _typeName(key) {
        switch (key) {
        case "com":
            return qsTr("COM")
        case "keyboard":
            return qsTr("HID")
        case "bluetooth":
            return qsTr("Bluetooth")
        case "camera":
            return qsTr("Камера")
        }
        return "unknown"
    }

    bandHeight: shortHeight
    bandClickable: isAvailableFull
    unfolded: isFullShow
    onBandClicked: isFullShow = !isFullShow

    Row {
        id: _leftHeader

        x: DpiSettings.scaling(8)
        height: _delegate.shortHeight
        spacing: DpiSettings.scaling(8)

        Image {
            y: (_leftHeader.height - height) / 2
            width: DpiSettings.scaling(20)
            height: DpiSettings.scaling(20)
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/kx3uikit/icons/scanner-gray.svg"
        }

        Label {
            y: (_leftHeader.height - height) / 2
            text: _delegate.name
            textFormat: Text.PlainText
            color: Theme.colorTextPrimary
            font.pixelSize: DpiSettings.fontScaling(16)
            font.bold: true
        }
    }

    Row {
        id: _rightHeader

        x: _delegate.width - width - DpiSettings.scaling(8)
        height: _delegate.shortHeight
        spacing: DpiSettings.scaling(8)

        KXBadge {
            y: (_rightHeader.height - height) / 2
            size: "m"
            type: _delegate.lastStatus?.isError ? "attention" : "secondary"
            text: _delegate._statusMessage
            textFormat: Text.PlainText
            visible: _delegate._statusMessage !== ""
        }

        KXBadge {
            y: (_rightHeader.height - height) / 2
            size: "m"
            type: "info"
            text: _delegate._typeName(_delegate.type)
        }

        Item {
            width: DpiSettings.scaling(16)
            height: _rightHeader.height
        }

        DeviceCardButtons {
            y: (_rightHeader.height - height) / 2
            spacing: DpiSettings.scaling(8)
            onEditClicked: _delegate.editClicked(_delegate.uuid)
            onRemoveClicked: _delegate.removeClicked(_delegate.uuid)
        }

        FoldingChevron {
            height: _rightHeader.height
            open: _delegate.isFullShow
            shown: _delegate.isAvailableFull
            animated: _delegate.settled
        }
    }

    body: Component {
        Column {
            id: _body

            x: DpiSettings.scaling(8)
            width: _delegate.width - DpiSettings.scaling(16)

            Item {
                width: 1
                height: DpiSettings.scaling(8)
            }

            Row {
                id: _actionRow

                width: _body.width
                spacing: DpiSettings.scaling(8)

                TextButton {
                    size: "xs"
                    type: "secondary"
                    text: qsTr("Калибровать")
                    visible: _delegate._offersCalibration
                    onClicked: _delegate.actionClicked(_delegate.uuid, "calibrate")
                }
            }

            Repeater {
                model: _delegate._rows

                DeviceDetailRow {
                    required property var modelData

                    width: _body.width
                    key: modelData?.key ?? ""
                    value: modelData?.value ?? ""
                    valueColor: modelData?.colorText ?? Theme.colorTextPrimary
                }
            }

            Item {
                width: 1
                height: DpiSettings.scaling(8)
            }
        }
    }
}
