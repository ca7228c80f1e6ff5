import QtQuick
import QtQuick.Controls.Basic
import kx3UiKit
import kx3App

// One receipt line: title, recipe-change chips, "quantity x price | total" and a bottom line.
Column {
    id: _delegate

    required property string uuid
    required property string menuName
    required property string recipeName
    required property real quantity
    required property real menuPrice
    required property real discountAmount
    required property real discountReceipt
    required property var receiptItemRecipeChanges
    required property real total

    // General number format: up to six significant digits, point as the separator.
    function formatQuantity(value) {
        return "%1".arg(Number(value) || 0)
    }

    spacing: DpiSettings.scaling(8)

    Label {
        objectName: "title"
        x: DpiSettings.scaling(12)
        width: _delegate.width
        height: DpiSettings.scaling(20)
        font.pixelSize: DpiSettings.scaling(16)
        color: Theme.colorTextSecondary
        textFormat: Text.PlainText
        text: _delegate.recipeName !== "" ? _delegate.menuName + ", " + _delegate.recipeName
                                          : _delegate.menuName
    }

    Flow {
        objectName: "recipeChanges"
        x: DpiSettings.scaling(12)
        width: _delegate.width
        spacing: DpiSettings.scaling(4)

        Repeater {
            id: _recipeChangesView

            // The number of chips, not the list itself: every update of the receipt announces
            // each line as changed, and a line keeps its chips while the count stays.
            model: _delegate.receiptItemRecipeChanges ? _delegate.receiptItemRecipeChanges.length : 0

            Rectangle {
                id: _chip

                required property int index

                height: DpiSettings.scaling(20)
                width: _content.implicitWidth + DpiSettings.scaling(16)
                radius: DpiSettings.scaling(32)
                color: Theme.colorBackgroundAdditive

                Label {
                    id: _content

                    x: DpiSettings.scaling(8)
                    height: _chip.height
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: DpiSettings.scaling(12)
                    color: Theme.colorTextPrimary
                    textFormat: Text.PlainText
                    text: {
                        const change = _delegate.receiptItemRecipeChanges[_chip.index] || {}
                        const name = change.nomenclature === undefined || change.nomenclature === null
                                   ? "" : change.nomenclature
                        return name + " x" + _delegate.formatQuantity(change.quantity)
                    }
                }
            }
        }
    }

    Row {
        id: _amounts

        objectName: "amounts"
        x: _delegate.width - width
        height: DpiSettings.scaling(18)
        spacing: DpiSettings.scaling(12)

        Row {
            height: _amounts.height
            spacing: DpiSettings.scaling(6)

            Label {
                objectName: "price"
                height: _amounts.height
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignRight
                font.pixelSize: DpiSettings.scaling(14)
                font.weight: Font.DemiBold
                color: Theme.colorTextDisable
                text: "%1 x %2".arg(_delegate.formatQuantity(_delegate.quantity))
                               .arg(Utils.formatMoney(_delegate.menuPrice))
            }

            Label {
                height: _amounts.height
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignRight
                font.pixelSize: DpiSettings.scaling(14)
                font.weight: Font.DemiBold
                color: Theme.colorStrokeDark
                text: "₽"
            }
        }

        Rectangle {
            width: 1
            height: _amounts.height
            color: Theme.colorStrokeDark
        }

        Row {
            height: _amounts.height
            spacing: DpiSettings.scaling(6)

            Label {
                objectName: "total"
                height: _amounts.height
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignRight
                font.pixelSize: DpiSettings.scaling(14)
                font.weight: Font.DemiBold
                color: _delegate.discountAmount > 0 ? Theme.colorGreen : Theme.colorTextPrimary
                text: Utils.formatMoney(_delegate.total)
            }

            Label {
                height: _amounts.height
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignRight
                font.pixelSize: DpiSettings.scaling(14)
                font.weight: Font.DemiBold
                color: Theme.colorStrokeDark
                text: "₽"
            }
        }
    }

    Rectangle {
        objectName: "bottomDivider"
        width: _delegate.width
        height: 1
        color: Theme.colorStrokeDark
    }
}
