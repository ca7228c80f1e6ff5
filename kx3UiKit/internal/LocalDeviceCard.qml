import QtQuick
import QtQuick.Controls.Basic
import kx3UiKit

// A card of a device of this terminal with a one-line header: its icon and name on the left; on
// the right its badges, the edit and remove buttons and the chevron. The body holds one action
// button and the device's detail rows; the card opens only while the band is clickable.
DeviceCard {
    id: _card

    property url icon
    // The header's badges, left to right, before the edit and remove buttons.
    property Component badges: null
    property bool actionShown: false
    property string actionText
    // Detail rows: objects with key, value and an optional colorText.
    property var detailRows: []

    signal _actionPressed
    signal _editPressed
    signal _removePressed

    band: Component {
        Item {
            Row {
                id: _leftHeader

                x: DpiSettings.scaling(8)
                height: _card.bandHeight
                spacing: DpiSettings.scaling(8)

                Image {
                    y: (_leftHeader.height - height) / 2
                    width: DpiSettings.scaling(20)
                    height: DpiSettings.scaling(20)
                    sourceSize.width: width
                    sourceSize.height: height
                    source: _card.icon
                }

                Label {
                    height: _leftHeader.height
                    verticalAlignment: Text.AlignVCenter
                    text: _card.name
                    textFormat: Text.PlainText
                    color: Theme.colorTextPrimary
                    font.pixelSize: DpiSettings.fontScaling(16)
                    font.bold: true
                }
            }

            Row {
                id: _rightHeader

                x: _card.width - width - DpiSettings.scaling(8)
                height: _card.bandHeight
                spacing: DpiSettings.scaling(8)

                Loader {
                    sourceComponent: _card.badges
                }

                Item {
                    width: DpiSettings.scaling(16)
                    height: _rightHeader.height
                }

                DeviceCardButtons {
                    y: (_rightHeader.height - height) / 2
                    spacing: DpiSettings.scaling(8)
                    onEditClicked: _card._editPressed()
                    onRemoveClicked: _card._removePressed()
                }

                FoldingChevron {
                    height: _rightHeader.height
                    open: _card.isFullShow
                    shown: _card.bandClickable
                    animated: _card.settled
                }
            }
        }
    }

    body: Component {
        CardBodyColumn {
            id: _body

            card: _card

            Row {
                width: _body.width
                spacing: DpiSettings.scaling(8)

                TextButton {
                    size: "xs"
                    type: "secondary"
                    text: _card.actionText
                    visible: _card.actionShown
                    onClicked: _card._actionPressed()
                }
            }

            Repeater {
                model: _card.detailRows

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
