import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "internal"

// Modal quantity entry: an amount field over a round-key keypad.
Dialog {
    id: _dialog

    property Item backgroundItem: ApplicationWindow.contentItem
    property string currency: ""
    property alias input: _input
    property string inputTitle: qsTr("Количество")
    property alias numpad: _numpad
    property string textWarning: ""
    property bool visibleWarning: false

    signal closeClicked(double count)

    // Reads the entry's leading number, its first comma taken as the point; an entry that
    // starts with no number is refused like zero.
    function _acceptEntry() {
        const count = parseFloat(_input.cash.replace(",", "."))
        if (_input.cash === "" || !isFinite(count) || count === 0) {
            visibleWarning = true
            return
        }
        closeClicked(count)
        close()
    }

    parent: Overlay.overlay
    modal: true
    dim: true
    padding: 0
    margins: DpiSettings.scaling(8)
    width: DpiSettings.scaling(356)
    height: _content.height
    x: ((parent ? parent.width : 0) - width) / 2
    y: ((parent ? parent.height : 0) - height) / 2

    header: Item {}
    background: Item {}

    Overlay.modal: BlurredDimmer {
        source: _dialog.backgroundItem
    }

    onOpened: _input.resetInput = true
    onClosed: _input.cash = ""

    Column {
        id: _content
        width: _dialog.width

        Rectangle {
            id: _card
            objectName: "numpaddialog.card"
            width: _content.width
            height: _cardColumn.height + DpiSettings.scaling(16)
            color: Theme.colorBackgroundBasic
            radius: DpiSettings.scaling(12)

            Column {
                id: _cardColumn
                x: DpiSettings.scaling(8)
                y: DpiSettings.scaling(8)
                width: _card.width - DpiSettings.scaling(16)

                NumpadInput {
                    id: _input
                    width: _cardColumn.width
                    color: Theme.colorBackgroundMain
                    title: _dialog.inputTitle
                    currency: _dialog.currency
                    numpad: _numpad
                }

                Item {
                    width: 1
                    height: DpiSettings.scaling(24)
                }

                Label {
                    objectName: "numpaddialog.warning"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: _dialog.visibleWarning ? _dialog.textWarning : " "
                    color: Theme.colorRedNeutral
                    font.pixelSize: DpiSettings.fontScaling(16)
                    font.weight: Font.DemiBold
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                }

                Numpad {
                    id: _numpad
                    x: (_cardColumn.width - width) / 2
                }

                Item {
                    width: 1
                    height: DpiSettings.scaling(32)
                }
            }
        }

        DialogFooter {
            width: _content.width
            height: DpiSettings.scaling(90)
            color: Theme.colorBackgroundBasic
            onAccepted: _dialog._acceptEntry()
            onRejected: _dialog.close()
        }
    }
}
