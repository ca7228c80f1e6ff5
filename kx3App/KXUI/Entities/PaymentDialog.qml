import QtQuick
import QtQuick.Controls.Basic
import QZXing 3.3
import kx3UiKit
import kx3App

// Payment at the terminal: the amount to pay and a hint to use the payment terminal.
PaymentDialogShell {
    id: _dialog

    height: DpiSettings.scaling(312)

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
        source: _dialog._shown ? "qrc:/icons/terminal.svg" : ""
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
