import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Effects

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

    function _typeStyleOf(key) {
        switch (key) {
        case "primary":
            return [Theme.colorBrand, Theme.colorTextButton]
        case "secondary":
            return [Theme.colorGreen, Theme.colorTextButton]
        case "attention":
            return [Theme.colorRed, Theme.colorTextButton]
        case "warning":
            return [Theme.colorOrange, Theme.colorTextButton]
        case "system":
            return [Theme.colorBackgroundMain, Theme.colorTextPrimary]
        case "selected":
            return [Theme.colorSelected, Theme.colorTextButton]
        case "info":
            return [Theme.colorBackgroundAdditive, Theme.colorTextPrimary]
        case "default":
            return [Theme.colorBackgroundLight, Theme.colorTextButton]
        }
        return null
    }

    function _sizeStyleOf(key) {
        switch (key) {
        case "l":
            return [DpiSettings.scaling(32), DpiSettings.scaling(16), DpiSettings.scaling(12),
                    DpiSettings.fontScaling(14), DpiSettings.scaling(6)]
        case "m":
            return [DpiSettings.scaling(24), DpiSettings.scaling(12), DpiSettings.scaling(12),
                    DpiSettings.fontScaling(12), DpiSettings.scaling(4)]
        case "s":
            return [DpiSettings.scaling(16), DpiSettings.scaling(12), DpiSettings.scaling(8),
                    DpiSettings.fontScaling(10), DpiSettings.scaling(4)]
        case "xs":
            return [DpiSettings.scaling(12), DpiSettings.scaling(12), DpiSettings.scaling(8),
                    DpiSettings.fontScaling(10), DpiSettings.scaling(4)]
        }
        return null
    }

    color: Theme.colorBrand
    width: contentWidth
    radius: height / 2
    border.color: Theme.colorBrand
    border.width: DpiSettings.scaling(0)

    Component {
        id: _iconComponent

        Item {
            property string source

            width: _badge.iconSize
            height: _badge.iconSize

            Image {
                id: _icon
                anchors.fill: parent
                source: parent.source
                fillMode: Image.PreserveAspectFit
            }

            MultiEffect {
                anchors.fill: _icon
                source: _icon
                colorization: 1.0
                colorizationColor: Theme.colorTextButton
                visible: Theme.isEnabledEffects
            }
        }
    }

    Row {
        id: _row

        x: _badge.width / 2 - width / 2
        y: _badge.height / 2 - height / 2
        spacing: _badge.spacing

        Loader {
            y: _row.height / 2 - height / 2
            active: _badge.beforeIcon !== ""
            visible: active
            sourceComponent: _iconComponent
            onLoaded: item.source = Qt.binding(() => _badge.beforeIcon)
        }

        Label {
            color: _badge.textColor
            text: _badge.text
            textFormat: _badge.textFormat
            font.pixelSize: _badge.pixelSize
        }

        Loader {
            y: _row.height / 2 - height / 2
            active: _badge.afterIcon !== ""
            visible: active
            sourceComponent: _iconComponent
            onLoaded: item.source = Qt.binding(() => _badge.afterIcon)
        }
    }

    Binding {
        target: _badge
        property: "color"
        value: _badge.typeStyle ? _badge.typeStyle[0] : _badge.color
        when: _badge.typeStyle !== null
    }
    Binding {
        target: _badge
        property: "textColor"
        value: _badge.typeStyle ? _badge.typeStyle[1] : _badge.textColor
        when: _badge.typeStyle !== null
    }
    Binding {
        target: _badge
        property: "height"
        value: _badge.sizeStyle ? _badge.sizeStyle[0] : _badge.height
        when: _badge.sizeStyle !== null
    }
    Binding {
        target: _badge
        property: "iconSize"
        value: _badge.sizeStyle ? _badge.sizeStyle[1] : _badge.iconSize
        when: _badge.sizeStyle !== null
    }
    Binding {
        target: _badge
        property: "margin"
        value: _badge.sizeStyle ? _badge.sizeStyle[2] : _badge.margin
        when: _badge.sizeStyle !== null
    }
    Binding {
        target: _badge
        property: "pixelSize"
        value: _badge.sizeStyle ? _badge.sizeStyle[3] : _badge.pixelSize
        when: _badge.sizeStyle !== null
    }
    Binding {
        target: _badge
        property: "spacing"
        value: _badge.sizeStyle ? _badge.sizeStyle[4] : _badge.spacing
        when: _badge.sizeStyle !== null
    }
}
