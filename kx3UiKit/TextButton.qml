import QtQuick
import QtQuick.Controls.Basic
import "internal"

Rectangle {
    id: _button

    property string afterIcon: ""
    property string afterText: ""
    property alias afterTextItem: _afterTextItem
    property bool alignContentLeft: false
    property string beforeIcon: ""
    readonly property real contentWidth: 2 * horizontalPadding + _buttonText.implicitWidth + iconsWidth
    property color disabledBorderColor: Theme.colorStrokeDisable
    property color disabledColor: Theme.colorBackgroundAdditive
    property color disabledTextColor: Theme.colorTextDisable
    property int dotPoints: -1
    property string dotType: "label"
    property bool elideText: false
    property color enabledBorderColor: Theme.colorBrand
    property color enabledColor: Theme.colorBrand
    property color enabledTextColor: Theme.colorTextButton
    property string fontFamily: "Onest"
    property int fontWeight: 700
    property int horizontalPadding: margin
    property int iconSize: DpiSettings.scaling(24)
    readonly property real iconsWidth: (beforeIcon !== "" ? iconSize + spacing : 0)
                                       + (afterIcon !== "" ? iconSize + spacing : 0)
                                       + (_dot.item?.visible ? _dot.item.width + spacing : 0)
    property int margin: DpiSettings.scaling(24)
    property int pixelSize: DpiSettings.fontScaling(18)
    property color pressedColor: Theme.colorBrandDark
    property color pressedTextColor: Theme.colorTextButton
    property alias size: _size.state
    property int spacing: DpiSettings.scaling(12)
    property string text: qsTr("Button")
    // Text.PlainText for a text that comes from outside; a host's own caption keeps its markup.
    property int textFormat: Text.AutoText
    property alias type: _type.state

    readonly property bool _pressed: _mouseArea.containsPress
    readonly property color _textColor: !enabled ? disabledTextColor
                                                 : (_pressed ? pressedTextColor : enabledTextColor)

    signal clicked

    activeFocusOnTab: true
    radius: DpiSettings.scaling(12)
    width: contentWidth
    color: !enabled ? disabledColor : (_pressed ? pressedColor : enabledColor)
    border.color: enabled ? enabledBorderColor : disabledBorderColor
    border.width: DpiSettings.scaling(0)

    Row {
        id: _itemsRow

        x: _button.alignContentLeft ? _button.horizontalPadding : (_button.width - width) / 2
        y: (_button.height - height) / 2
        spacing: _button.spacing

        IconSlot {
            icon: _button.beforeIcon
            size: _button.iconSize
            tint: _button._textColor
        }

        Label {
            id: _buttonText
            objectName: "buttonTextLabel"
            text: _button.text
            textFormat: _button.textFormat
            color: _button._textColor
            font.family: _button.fontFamily
            font.pixelSize: _button.pixelSize
            font.weight: _button.fontWeight
            elide: _button.elideText ? Text.ElideRight : Text.ElideNone
            width: _button.elideText
                   ? Math.max(0, Math.min(implicitWidth, _button.width - 2 * _button.horizontalPadding
                                                         - _button.iconsWidth))
                   : implicitWidth
        }

        IconSlot {
            icon: _button.afterIcon
            size: _button.iconSize
            tint: _button._textColor
        }

        // Made the first time it shows, as the row's last child.
        OnDemand {
            id: _dot

            host: _itemsRow
            when: _button.dotPoints !== -1
            component: KXNotifyDot {
                y: (_itemsRow.height - height) / 2 + DpiSettings.scaling(2)
                visible: _button.dotPoints !== -1
                color: Theme.colorRed
                borderColor: Theme.colorRed
                points: _button.dotPoints
                type: _button.dotType
            }
        }
    }

    Label {
        id: _afterTextItem
        x: _button.width - width - DpiSettings.scaling(16)
        height: _button.height
        text: _button.afterText
        color: Theme.colorTextPrimary
        font.pixelSize: DpiSettings.fontScaling(16)
        font.weight: Font.Medium
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        id: _mouseArea
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            _button.forceActiveFocus()
            _button.clicked()
        }
    }

    StateGroup {
        id: _type
        state: "primary"
        states: [
            State {
                name: "primary"
                PropertyChanges {
                    target: _button
                    enabledColor: Theme.colorBrand
                    pressedColor: Theme.colorBrandDark
                    disabledColor: Theme.colorBackgroundAdditive
                    enabledTextColor: Theme.colorIconButton
                    pressedTextColor: Theme.colorIconButton
                    disabledTextColor: Theme.colorIconButton
                    enabledBorderColor: Theme.colorBrand
                    disabledBorderColor: Theme.colorStrokeDisable
                }
            },
            State {
                name: "secondary"
                PropertyChanges {
                    target: _button
                    enabledColor: Theme.colorGreen
                    pressedColor: Theme.colorGreenDark
                    disabledColor: Theme.colorBackgroundAdditive
                    enabledTextColor: Theme.colorTextButton
                    pressedTextColor: Theme.colorTextButton
                    disabledTextColor: Theme.colorTextDisable
                    enabledBorderColor: Theme.colorBrand
                    disabledBorderColor: Theme.colorStrokeDisable
                }
            },
            State {
                name: "ghost"
                PropertyChanges {
                    target: _button
                    enabledColor: Theme.colorBackgroundSecondary
                    pressedColor: Theme.colorBrand
                    disabledColor: Theme.colorBackgroundDisableLight
                    enabledTextColor: Theme.colorBrand
                    pressedTextColor: Theme.colorBrand
                    disabledTextColor: Theme.colorTextDisable
                    enabledBorderColor: Theme.colorBrand
                    disabledBorderColor: Theme.colorStrokeDisable
                }
            },
            State {
                name: "stroke"
                PropertyChanges {
                    target: _button
                    enabledColor: "transparent"
                    pressedColor: Theme.colorBrand
                    disabledColor: "transparent"
                    enabledTextColor: Theme.colorBrand
                    pressedTextColor: Theme.colorTextButton
                    disabledTextColor: Theme.colorBackgroundAdditive
                    enabledBorderColor: Theme.colorBrand
                    disabledBorderColor: Theme.colorBackgroundAdditive
                    border.width: DpiSettings.scaling(1)
                }
            },
            State {
                name: "clear-white"
                PropertyChanges {
                    target: _button
                    enabledColor: "transparent"
                    pressedColor: "transparent"
                    disabledColor: "transparent"
                    enabledTextColor: Theme.colorTextSecondary
                    pressedTextColor: Theme.colorTextSecondary
                    disabledTextColor: Theme.colorTextDisable
                    enabledBorderColor: Theme.colorBrand
                    disabledBorderColor: Theme.colorStrokeDisable
                }
            },
            State {
                name: "clear"
                PropertyChanges {
                    target: _button
                    enabledColor: "transparent"
                    pressedColor: "transparent"
                    disabledColor: "transparent"
                    enabledTextColor: Theme.colorBrand
                    pressedTextColor: Theme.colorBrandDark
                    disabledTextColor: Theme.colorTextDisableDark
                    enabledBorderColor: Theme.colorBrand
                    disabledBorderColor: Theme.colorStrokeDisable
                }
            },
            State {
                name: "attention"
                PropertyChanges {
                    target: _button
                    enabledColor: Theme.colorRed
                    pressedColor: Theme.colorRedDark
                    disabledColor: Theme.colorBackgroundAdditive
                    enabledTextColor: Theme.colorIconButton
                    pressedTextColor: Theme.colorIconButton
                    disabledTextColor: Theme.colorTextDisable
                    enabledBorderColor: "transparent"
                    disabledBorderColor: "transparent"
                }
            },
            State {
                name: "warning"
                PropertyChanges {
                    target: _button
                    enabledColor: Theme.colorOrange
                    pressedColor: Theme.colorOrangeDark
                    disabledColor: Theme.colorBackgroundAdditive
                    enabledTextColor: Theme.colorTextButton
                    pressedTextColor: Theme.colorTextButton
                    disabledTextColor: Theme.colorTextDisable
                    enabledBorderColor: "transparent"
                    disabledBorderColor: "transparent"
                }
            },
            State {
                name: "attention-stroke"
                PropertyChanges {
                    target: _button
                    enabledColor: "transparent"
                    pressedColor: Theme.colorRed
                    disabledColor: Theme.colorBackgroundAdditive
                    enabledTextColor: Theme.colorRed
                    pressedTextColor: Theme.colorTextButton
                    disabledTextColor: Theme.colorTextDisable
                    enabledBorderColor: Theme.colorRed
                    disabledBorderColor: Theme.colorBackgroundAdditive
                    border.width: DpiSettings.scaling(1)
                }
            },
            State {
                name: "system"
                PropertyChanges {
                    target: _button
                    enabledColor: Theme.colorBackgroundAdditive
                    pressedColor: Theme.colorBackgroundAdditive
                    disabledColor: Theme.colorBackgroundAdditive
                    enabledTextColor: Theme.colorTextButton
                    pressedTextColor: Theme.colorTextButton
                    disabledTextColor: Theme.colorTextDisable
                    enabledBorderColor: Theme.colorBrand
                    disabledBorderColor: Theme.colorStrokeDisable
                }
            },
            State {
                name: "basic"
                PropertyChanges {
                    target: _button
                    enabledColor: Theme.colorBackgroundBasic
                    pressedColor: Theme.colorBackgroundMain
                    disabledColor: Theme.colorBackgroundBasic
                    enabledTextColor: Theme.colorTextButton
                    pressedTextColor: Theme.colorTextButton
                    disabledTextColor: Theme.colorTextDisable
                    enabledBorderColor: Theme.colorBrand
                    disabledBorderColor: Theme.colorStrokeDisable
                }
            }
        ]
    }

    StateGroup {
        id: _size
        state: "l"
        states: [
            State {
                name: "l"
                PropertyChanges {
                    target: _button
                    height: DpiSettings.scaling(56)
                    iconSize: DpiSettings.scaling(24)
                    margin: DpiSettings.scaling(24)
                    pixelSize: DpiSettings.fontScaling(18)
                    spacing: DpiSettings.scaling(12)
                }
            },
            State {
                name: "m"
                PropertyChanges {
                    target: _button
                    height: DpiSettings.scaling(48)
                    iconSize: DpiSettings.scaling(20)
                    margin: DpiSettings.scaling(20)
                    pixelSize: DpiSettings.fontScaling(16)
                    spacing: DpiSettings.scaling(12)
                }
            },
            State {
                name: "s"
                PropertyChanges {
                    target: _button
                    height: DpiSettings.scaling(40)
                    iconSize: DpiSettings.scaling(18)
                    margin: DpiSettings.scaling(16)
                    pixelSize: DpiSettings.fontScaling(14)
                    spacing: DpiSettings.scaling(8)
                }
            },
            State {
                name: "xs"
                PropertyChanges {
                    target: _button
                    height: DpiSettings.scaling(32)
                    iconSize: DpiSettings.scaling(16)
                    margin: DpiSettings.scaling(12)
                    pixelSize: DpiSettings.fontScaling(12)
                    spacing: DpiSettings.scaling(8)
                }
            }
        ]
    }
}
