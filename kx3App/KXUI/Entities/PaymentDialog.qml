import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QZXing 3.3
import kx3UiKit
import kx3App
import "../UIKit"

// Payment at the terminal: the amount to pay and a hint to use the payment terminal.
Dialog {
    id: _dialog

    property Item backgroundItem
    property int amount: 0
    property string currency: "₽"

    parent: Overlay.overlay
    x: (parent ? parent.width : 0) / 2 - width / 2
    y: (parent ? parent.height : 0) / 2 - height / 2
    width: DpiSettings.scaling(428)
    height: DpiSettings.scaling(312)
    padding: 0
    modal: true
    dim: true
    closePolicy: Popup.NoAutoClose
    background: Item {}

    Overlay.modal: Rectangle {
        color: "#AA000000"

        // Qt 6.4's linter cannot follow directory imports inside the resources.
        // qmllint disable
        BackdropBlur {
            anchors.fill: parent
            source: _dialog.backgroundItem
        }
        // qmllint enable
    }

    contentItem: Rectangle {
        radius: DpiSettings.scaling(12)
        color: Theme.colorBackgroundPrimary

        Label {
            objectName: "title"
            x: parent.width / 2 - width / 2
            y: DpiSettings.scaling(24)
            font.pixelSize: DpiSettings.scaling(18)
            font.weight: Font.DemiBold
            color: Theme.colorTextPrimary
            text: qsTr("Сумма к оплате")
        }

        Row {
            x: parent.width / 2 - width / 2
            y: DpiSettings.scaling(60)
            height: DpiSettings.scaling(28)
            spacing: DpiSettings.scaling(4)

            Label {
                objectName: "amount"
                font.pixelSize: DpiSettings.scaling(24)
                font.weight: Font.DemiBold
                color: Theme.colorTextPrimary
                text: Utils.formatMoney(_dialog.amount)
            }

            Label {
                objectName: "currency"
                font.pixelSize: DpiSettings.scaling(24)
                font.weight: Font.DemiBold
                color: Theme.colorTextDisable
                text: _dialog.currency
            }
        }

        Image {
            objectName: "terminal"
            x: parent.width / 2 - width / 2
            y: DpiSettings.scaling(108)
            width: DpiSettings.scaling(120)
            height: DpiSettings.scaling(120)
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/icons/terminal.svg"
        }

        Label {
            objectName: "hint"
            x: parent.width / 2 - width / 2
            y: DpiSettings.scaling(240)
            width: DpiSettings.scaling(228)
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: DpiSettings.scaling(16)
            font.weight: Font.Normal
            color: Theme.colorTextSecondary
            text: qsTr("Воспользуйтесь терминалом для оплаты")
        }
    }
}
