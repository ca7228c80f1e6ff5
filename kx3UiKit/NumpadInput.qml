import QtQuick
import QtQuick.Controls.Basic
import "internal"
import "internal/AmountTyping.js" as AmountTyping

// Amount typed on a Numpad: keeps the text and refuses keys that break its pattern.
Rectangle {
    id: _input

    required property string title
    required property string currency
    required property Numpad numpad
    property string cash: ""
    // Decimals only after the separator: up to five integer digits, then up to three decimals.
    property var reg: /^[0-9]{0,5}([,.][0-9]{0,3})?$/
    property bool resetInput: false
    property string footerInputText: ""
    property color footerInputColor: Theme.colorTextButton
    property string bottomText: ""
    property string image: ""
    // Both variants show the same currency label.
    property bool isBigCurrencyInput: false

    signal imageClicked

    function addNumber(number) {
        if (resetInput) {
            cash = ""
            resetInput = false
        }
        const key = String(number)
        if (cash === "" && key === ",")
            addNumber("0")
        cash = AmountTyping.typed(cash, key, reg)
    }

    function popNumber() {
        if (cash.length > 0)
            cash = cash.slice(0, -1)
    }

    color: Theme.colorBackgroundPrimary
    width: parent ? parent.width : 0
    height: DpiSettings.scaling(104)
    radius: DpiSettings.scaling(8)

    NumpadFeed {
        field: _input
    }

    Label {
        objectName: "numpadinput.title"
        x: DpiSettings.scaling(20)
        y: DpiSettings.scaling(16)
        text: _input.title
        color: Theme.colorTextDisable
        font.pixelSize: DpiSettings.fontScaling(12)
        font.weight: Font.Normal
        textFormat: Text.PlainText
    }

    Row {
        x: DpiSettings.scaling(20)
        y: DpiSettings.scaling(36)
        height: DpiSettings.scaling(32)
        spacing: DpiSettings.scaling(6)

        Label {
            objectName: "numpadinput.cash"
            height: parent.height
            text: _input.cash
            color: Theme.colorBrand
            font.pixelSize: DpiSettings.fontScaling(24)
            font.weight: Font.DemiBold
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
        }

        Label {
            objectName: "numpadinput.currency"
            height: parent.height
            text: _input.currency
            color: Theme.colorBrand
            font.pixelSize: DpiSettings.fontScaling(24)
            font.weight: Font.DemiBold
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignBottom
        }
    }

    Label {
        objectName: "numpadinput.footer"
        x: DpiSettings.scaling(20)
        y: DpiSettings.scaling(72)
        visible: text !== ""
        text: _input.footerInputText
        color: _input.footerInputColor
        font.pixelSize: DpiSettings.fontScaling(12)
        font.weight: Font.Normal
        textFormat: Text.PlainText
    }

    // Stands just below the panel's fill.
    Label {
        objectName: "numpadinput.bottom"
        x: DpiSettings.scaling(20)
        y: _input.height
        text: _input.bottomText
        color: Theme.colorTextPrimary
        font.pixelSize: DpiSettings.fontScaling(12)
        font.weight: Font.Normal
        textFormat: Text.PlainText
    }

    ImageButton {
        objectName: "numpadinput.button"
        x: _input.width - width
        y: DpiSettings.scaling(22)
        size: "l"
        type: "clear"
        source: _input.image
        onClicked: _input.imageClicked()
    }
}
