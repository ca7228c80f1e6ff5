import QtQuick
import QtQuick.Controls.Basic
import "internal"
import "internal/AmountTyping.js" as AmountTyping

// Shows what is typed on a host's keypad; the host reads `cash` and `isPercent`.
Rectangle {
    id: _root

    property string cash: ""
    required property string currency
    property int footerPrice: 0
    property string footerText: ""
    property bool isOldCash: false
    property bool isOnlyPriceInput: false
    property bool isPercent: false
    required property Numpad numpad
    readonly property var reg: /^[0-9]{1}[0-9]{0,5}[,.]{0,1}[0-9]{0,2}$/
    required property string title
    property string type: ""

    readonly property bool _footerShown: type === "free_price" && footerText !== ""

    function addNumber(number) {
        if (isOldCash) {
            cash = ""
            isOldCash = false
        }
        cash = AmountTyping.typed(cash, number, reg)
    }

    function popNumber() {
        isOldCash = false
        cash = cash.slice(0, -1)
    }

    function reset() {
        isPercent = false
        isOldCash = false
    }

    width: parent ? parent.width : 0
    height: _footerShown ? DpiSettings.scaling(96) : DpiSettings.scaling(80)
    radius: DpiSettings.scaling(8)
    color: Theme.colorBackgroundPrimary

    NumpadFeed {
        field: _root
    }

    Label {
        x: DpiSettings.scaling(20)
        y: DpiSettings.scaling(12)
        text: _root.title
        color: Theme.colorTextPrimary
        font.pixelSize: DpiSettings.fontScaling(12)
        textFormat: Text.PlainText
    }

    Row {
        id: _valueRow
        x: DpiSettings.scaling(20)
        y: DpiSettings.scaling(36)
        width: _root.width - DpiSettings.scaling(40)
               - (_switchRow.visible ? _switchRow.width + DpiSettings.scaling(12) : 0)
        height: DpiSettings.scaling(28)
        spacing: DpiSettings.scaling(6)

        Label {
            id: _value
            width: Math.max(0, _valueRow.width - (_unit.visible ? _unit.width + _valueRow.spacing : 0))
            height: _valueRow.height
            text: _root.cash !== "" ? _root.cash : "0"
            color: Theme.colorBrand
            font.pixelSize: DpiSettings.fontScaling(24)
            font.weight: Font.DemiBold
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }

        Label {
            id: _unit
            height: _valueRow.height
            visible: _root.isOnlyPriceInput
            text: _root.isPercent ? "%" : _root.currency
            color: Theme.colorTextDisable
            font.pixelSize: DpiSettings.fontScaling(14)
            font.weight: Font.DemiBold
            verticalAlignment: Text.AlignBottom
            textFormat: Text.PlainText
        }
    }

    Row {
        x: DpiSettings.scaling(20)
        y: DpiSettings.scaling(68)
        height: DpiSettings.scaling(16)
        spacing: DpiSettings.scaling(5)
        visible: _root._footerShown

        Label {
            height: parent.height
            text: "%1:".arg(_root.footerText)
            color: Theme.colorTextDisable
            font.pixelSize: DpiSettings.fontScaling(12)
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
        }

        Label {
            height: parent.height
            text: "%1 %2".arg(UiUtils.formatMoney(_root.footerPrice)).arg(_root.currency)
            color: Theme.colorRed
            font.pixelSize: DpiSettings.fontScaling(12)
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
        }
    }

    Row {
        id: _switchRow
        objectName: "discount_numpad.unit_switch"
        x: _root.width - width - DpiSettings.scaling(16)
        y: DpiSettings.scaling(36)
        height: DpiSettings.scaling(28)
        spacing: DpiSettings.scaling(12)
        visible: !_root.isOnlyPriceInput

        KXRadioButton {
            objectName: "discount_numpad.money_mode"
            height: _switchRow.height
            text: _root.currency
            checked: !_root.isPercent
            autoExclusive: false
            mirror: true
            spacing: DpiSettings.scaling(4)
            font.pixelSize: DpiSettings.fontScaling(14)
            onClicked: _root.isPercent = false
        }

        KXRadioButton {
            objectName: "discount_numpad.percent_mode"
            height: _switchRow.height
            text: "%"
            checked: _root.isPercent
            autoExclusive: false
            mirror: true
            spacing: DpiSettings.scaling(4)
            font.pixelSize: DpiSettings.fontScaling(14)
            onClicked: _root.isPercent = true
        }
    }
}
