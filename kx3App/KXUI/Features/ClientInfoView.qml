import QtQuick
import QtQuick.Controls.Basic
import kx3UiKit
import kx3App

// The guest header: name with a person icon, bonus balance, and the discount under a thin line.
Column {
    id: _view

    property string clientUuid
    property string clientName
    property string clientLastName
    property string discountName
    property real discountPercent: 0
    property real bonusCount: 0

    width: parent ? parent.width : 0
    spacing: 0
    visible: clientUuid !== ""

    Row {
        id: _nameRow

        width: _view.width
        height: DpiSettings.scaling(40)
        spacing: DpiSettings.scaling(8)

        Image {
            y: (_nameRow.height - height) / 2
            width: DpiSettings.scaling(20)
            height: DpiSettings.scaling(20)
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/icons/person.svg"
        }

        Label {
            objectName: "clientName"
            width: _nameRow.width - DpiSettings.scaling(96)
            height: _nameRow.height
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.pixelSize: DpiSettings.scaling(14)
            font.weight: Font.DemiBold
            color: Theme.colorBrand
            textFormat: Text.PlainText
            text: _view.clientName + " " + _view.clientLastName
        }

        Row {
            height: _nameRow.height
            spacing: DpiSettings.scaling(6)

            Label {
                objectName: "bonusCount"
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignRight
                font.pixelSize: DpiSettings.scaling(14)
                font.weight: Font.DemiBold
                color: Theme.colorGreen
                text: Utils.formatMoney(_view.bonusCount)
            }

            Label {
                objectName: "bonusUnit"
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignRight
                font.pixelSize: DpiSettings.scaling(14)
                font.weight: Font.DemiBold
                color: Theme.colorStrokeDark
                text: "б."
            }
        }
    }

    Rectangle {
        objectName: "divider"
        width: _view.width
        height: 1
        color: Theme.colorStrokeDark
    }

    Label {
        objectName: "discount"
        width: _view.width
        height: DpiSettings.scaling(40)
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: DpiSettings.scaling(14)
        font.weight: Font.DemiBold
        color: Theme.colorTextPrimary
        textFormat: Text.PlainText
        text: _view.discountName + " (" + String(_view.discountPercent / 100).substring(0, 5) + " %)"
    }
}
