import QtQuick
import QtQuick.Controls.Basic
import kx3UiKit
import kx3App

// The order's totals bar: amount to pay, discount and, when spent, the bonuses.
Rectangle {
    id: _widget

    property real toPaymentAmount: 0
    property real discountAmount: 0
    property real discountPercentAmount: 0
    property real bonusExpense: 0

    radius: DpiSettings.scaling(12)
    color: Theme.colorBackgroundPrimary
    border.color: Theme.colorStrokeDark

    Row {
        id: _row

        x: (_widget.width - width) / 2
        y: DpiSettings.scaling(29)
        width: _widget.width - DpiSettings.scaling(48)
        height: DpiSettings.scaling(46)
        spacing: DpiSettings.scaling(26.5)
        visible: _widget.toPaymentAmount > 0

        Column {
            id: _toPayColumn

            objectName: "toPayColumn"
            width: _row.width * 0.4
            height: _row.height

            Label {
                width: _toPayColumn.width
                font.pixelSize: DpiSettings.scaling(12)
                color: Theme.colorTextPrimary
                text: qsTr("К оплате")
            }

            Row {
                height: _toPayColumn.height
                spacing: DpiSettings.scaling(6)

                Label {
                    objectName: "toPayAmount"
                    height: parent.height
                    font.pixelSize: DpiSettings.scaling(24)
                    font.weight: Font.DemiBold
                    color: Theme.colorBrand
                    text: Utils.formatMoney(_widget.toPaymentAmount)
                }

                Label {
                    objectName: "toPayCurrency"
                    y: DpiSettings.scaling(12)
                    height: parent.height
                    font.pixelSize: DpiSettings.scaling(14)
                    font.weight: Font.DemiBold
                    color: Theme.colorStrokeDark
                    text: "₽"
                }
            }
        }

        Column {
            id: _discountColumn

            objectName: "discountColumn"
            y: (_row.height - height) / 2
            width: _row.width * 0.3
            height: DpiSettings.scaling(38)

            Label {
                width: _discountColumn.width
                font.pixelSize: DpiSettings.scaling(12)
                color: Theme.colorTextPrimary
                text: qsTr("Скидка")
            }

            Label {
                objectName: "discountValue"
                height: _discountColumn.height
                font.pixelSize: DpiSettings.scaling(16)
                font.weight: Font.DemiBold
                color: Theme.colorTextPrimary
                text: String(_widget.discountPercentAmount * 100).substring(0, 5) + "% "
                      + "(" + Utils.formatMoney(_widget.discountAmount) + ")"
            }
        }

        Column {
            id: _bonusColumn

            objectName: "bonusColumn"
            y: (_row.height - height) / 2
            width: _row.width * 0.3
            height: DpiSettings.scaling(38)
            visible: _widget.bonusExpense > 0

            Label {
                width: _bonusColumn.width
                font.pixelSize: DpiSettings.scaling(12)
                color: Theme.colorTextPrimary
                text: qsTr("Бонусы")
            }

            Label {
                objectName: "bonusValue"
                height: _bonusColumn.height
                font.pixelSize: DpiSettings.scaling(16)
                font.weight: Font.DemiBold
                color: Theme.colorRed
                text: "-" + Utils.formatMoney(_widget.bonusExpense)
            }
        }
    }
}
