import QtQuick
import QtQuick.Controls.Basic
import QZXing 3.3
import kx3UiKit
import kx3App

// Payment by QR code: the fast-payment logo, the code, and the amount, discount and bonuses.
PaymentDialogShell {
    id: _dialog

    property int discount: 0
    property int bonus: 0
    property string qrCodeTable

    height: DpiSettings.scaling(426)

    Image {
        objectName: "logo"
        x: parent.width / 2 - width / 2
        y: DpiSettings.scaling(24)
        width: DpiSettings.scaling(100)
        height: DpiSettings.scaling(54)
        sourceSize.width: width
        sourceSize.height: height
        source: _dialog._shown ? "qrc:/icons/sbp.svg" : ""
    }

    Rectangle {
        objectName: "codeCard"
        x: parent.width / 2 - width / 2
        y: DpiSettings.scaling(94)
        width: DpiSettings.scaling(166)
        height: DpiSettings.scaling(166)
        radius: DpiSettings.scaling(8)
        color: Theme.colorTextPrimary
        visible: _dialog.qrCodeTable !== ""

        Image {
            objectName: "code"
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            width: DpiSettings.scaling(145)
            height: DpiSettings.scaling(145)
            source: _dialog.qrCodeTable
        }
    }

    Column {
        x: parent.width / 2 - width / 2
        y: DpiSettings.scaling(282)
        width: DpiSettings.scaling(380)
        height: DpiSettings.scaling(120)

        PaymentLine {
            caption: qsTr("Сумма к оплате")
            value: Utils.formatMoney(_dialog.amount)
            valueColor: Theme.colorBrand
            unit: _dialog.currency
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colorStrokeDark
        }

        PaymentLine {
            caption: qsTr("Скидка")
            value: Utils.formatMoney(_dialog.discount)
            valueColor: Theme.colorTextPrimary
            unit: _dialog.currency
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.colorStrokeDark
        }

        PaymentLine {
            caption: qsTr("Начислим бонусов")
            value: Utils.formatMoney(_dialog.bonus)
            valueColor: Theme.colorGreen
            unit: "б."
        }
    }

    // One row of the lines: a caption at the left, the value and its unit at the right.
    component PaymentLine: Item {
        id: _line

        property string caption
        property string value
        property color valueColor
        property string unit

        width: parent ? parent.width : 0
        height: DpiSettings.scaling(40)

        Label {
            objectName: "caption"
            y: _line.height / 2 - height / 2
            font.pixelSize: DpiSettings.scaling(14)
            font.weight: Font.Normal
            color: Theme.colorTextPrimary
            text: _line.caption
        }

        Row {
            x: _line.width - width
            y: _line.height / 2 - height / 2
            height: DpiSettings.scaling(18)
            spacing: DpiSettings.scaling(4)

            Label {
                objectName: "value"
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: DpiSettings.scaling(14)
                font.weight: Font.DemiBold
                color: _line.valueColor
                text: _line.value
            }

            Label {
                objectName: "unit"
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: DpiSettings.scaling(14)
                font.weight: Font.DemiBold
                color: Theme.colorTextDisable
                text: _line.unit
            }
        }
    }
}
