import QtQuick
import QtQuick.Controls.Basic
import "internal"

Rectangle {
    id: _badge

    property string text: qsTr("Badges")
    // Text.PlainText for a text that comes from outside; a host's own caption keeps its markup.
    property int textFormat: Text.AutoText
    property string type: "secondary"
    property string size: "l"
    property alias view: _badge.size
    property string beforeIcon: ""
    property string afterIcon: ""
    property color textColor: Theme.colorTextButton
    property int iconSize: DpiSettings.scaling(24)
    property int margin: DpiSettings.scaling(24)
    property int pixelSize: DpiSettings.fontScaling(18)
    property int spacing: DpiSettings.scaling(12)
    readonly property real contentWidth: 2 * margin + _row.width
    readonly property var typeStyle: _typeStyleOf(type)
    readonly property var sizeStyle: _sizeStyleOf(size)

    // The colours of a type key, by the members they replace; null for a key without a style.
    function _typeStyleOf(key) {
        switch (key) {
        case "primary":
            return { color: Theme.colorBrand, textColor: Theme.colorTextButton }
        case "secondary":
            return { color: Theme.colorGreen, textColor: Theme.colorTextButton }
        case "attention":
            return { color: Theme.colorRed, textColor: Theme.colorTextButton }
        case "warning":
            return { color: Theme.colorOrange, textColor: Theme.colorTextButton }
        case "system":
            return { color: Theme.colorBackgroundMain, textColor: Theme.colorTextPrimary }
        case "selected":
            return { color: Theme.colorSelected, textColor: Theme.colorTextButton }
        case "info":
            return { color: Theme.colorBackgroundAdditive, textColor: Theme.colorTextPrimary }
        case "default":
            return { color: Theme.colorBackgroundLight, textColor: Theme.colorTextButton }
        }
        return null
    }

    // The metrics of a size key, by the members they replace; null for a key without a style.
    function _sizeStyleOf(key) {
        switch (key) {
        case "l":
            return { height: DpiSettings.scaling(32), iconSize: DpiSettings.scaling(16),
                     margin: DpiSettings.scaling(12), pixelSize: DpiSettings.fontScaling(14),
                     spacing: DpiSettings.scaling(6) }
        case "m":
            return { height: DpiSettings.scaling(24), iconSize: DpiSettings.scaling(12),
                     margin: DpiSettings.scaling(12), pixelSize: DpiSettings.fontScaling(12),
                     spacing: DpiSettings.scaling(4) }
        case "s":
            return { height: DpiSettings.scaling(16), iconSize: DpiSettings.scaling(12),
                     margin: DpiSettings.scaling(8), pixelSize: DpiSettings.fontScaling(10),
                     spacing: DpiSettings.scaling(4) }
        case "xs":
            return { height: DpiSettings.scaling(12), iconSize: DpiSettings.scaling(12),
                     margin: DpiSettings.scaling(8), pixelSize: DpiSettings.fontScaling(10),
                     spacing: DpiSettings.scaling(4) }
        }
        return null
    }

    color: Theme.colorBrand
    width: contentWidth
    radius: height / 2
    border.color: Theme.colorBrand
    border.width: DpiSettings.scaling(0)

    Row {
        id: _row

        x: _badge.width / 2 - width / 2
        y: _badge.height / 2 - height / 2
        spacing: _badge.spacing

        IconSlot {
            icon: _badge.beforeIcon
            size: _badge.iconSize
            tint: Theme.colorTextButton
        }

        Label {
            color: _badge.textColor
            text: _badge.text
            textFormat: _badge.textFormat
            font.pixelSize: _badge.pixelSize
        }

        IconSlot {
            icon: _badge.afterIcon
            size: _badge.iconSize
            tint: Theme.colorTextButton
        }
    }

    // A style in force overrides the badge's own value of a member, one a user assigned included;
    // without a style the member returns to its own value or binding.
    Binding {
        target: _badge
        property: "color"
        value: _badge.typeStyle ? _badge.typeStyle.color : _badge.color
        when: _badge.typeStyle !== null
    }
    Binding {
        target: _badge
        property: "textColor"
        value: _badge.typeStyle ? _badge.typeStyle.textColor : _badge.textColor
        when: _badge.typeStyle !== null
    }
    Binding {
        target: _badge
        property: "height"
        value: _badge.sizeStyle ? _badge.sizeStyle.height : _badge.height
        when: _badge.sizeStyle !== null
    }
    Binding {
        target: _badge
        property: "iconSize"
        value: _badge.sizeStyle ? _badge.sizeStyle.iconSize : _badge.iconSize
        when: _badge.sizeStyle !== null
    }
    Binding {
        target: _badge
        property: "margin"
        value: _badge.sizeStyle ? _badge.sizeStyle.margin : _badge.margin
        when: _badge.sizeStyle !== null
    }
    Binding {
        target: _badge
        property: "pixelSize"
        value: _badge.sizeStyle ? _badge.sizeStyle.pixelSize : _badge.pixelSize
        when: _badge.sizeStyle !== null
    }
    Binding {
        target: _badge
        property: "spacing"
        value: _badge.sizeStyle ? _badge.sizeStyle.spacing : _badge.spacing
        when: _badge.sizeStyle !== null
    }
}
