import QtQuick
import QtQuick.Controls.Basic
import "internal"
import "internal/CardRows.js" as CardRows

FoldingCard {
    id: _delegate

    required property var actions
    required property var info
    required property string jsonData
    required property string name
    required property string type
    required property string uuid

    readonly property bool isAvailableFull: _rows.length > 0 || _offersCashDrawer
    property bool isFullShow: false
    readonly property int shortHeight: DpiSettings.scaling(44)

    readonly property var _rows: CardRows.rows(info)
    readonly property bool _offersCashDrawer: !!actions?.cashdrawer

    signal actionClicked(string type)
    signal editClicked
    signal removeClicked

    function _typeName(key) {
        switch (key) {
        case "kkt":
            return qsTr("ККТ")
        case "pos":
            return qsTr("ESC/POS")
        case "zpl":
            return qsTr("ZLP")
        case "system":
            return qsTr("Системный принтер")
        }
        return ""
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
            source: "qrc:/kx3uikit/icons/printer-gray.svg"
        }

        Label {
            height: _leftHeader.height
            verticalAlignment: Text.AlignVCenter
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
            onEditClicked: _delegate.editClicked()
            onRemoveClicked: _delegate.removeClicked()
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
                    text: qsTr("Открыть денежный ящик")
                    visible: _delegate._offersCashDrawer
                    onClicked: _delegate.actionClicked("cashdrawer")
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
