import QtQuick
import QtQuick.Effects
import "internal"

Rectangle {
    id: _button

    required property string source
    property alias type: _typeGroup.state
    property alias size: _sizeGroup.state
    property color enabledColor: Theme.colorBackgroundBasic
    property color pressedColor: Theme.colorBackgroundMain
    property color disabledColor: Theme.colorBackgroundBasic
    property bool coloredImage: false
    property color colorImage: Theme.colorBrand
    property double imageWidth: 0
    property double imageHeight: 0
    property bool isEffect: false
    readonly property bool isPressed: _mouseArea.pressed
    readonly property bool _pressTintShown: Theme.isEnabledEffects && coloredImage && _mouseArea.containsPress
    readonly property bool _themeOverlayShown: Theme.isEnabledEffects && !Theme.isDark && coloredImage
    property int points: 0
    property color pointsColor: Theme.colorRed
    property string pointsType: "dot"

    signal clicked(var mouse)

    width: DpiSettings.scaling(48)
    height: DpiSettings.scaling(48)
    radius: DpiSettings.scaling(8)
    color: enabled && !_mouseArea.containsPress ? enabledColor
                                                : (enabled ? pressedColor : disabledColor)

    ShadowLayer {
        target: _button
        active: _button.isEffect && Theme.isEnabledEffects
    }

    Item {
        id: _imageArea

        x: _button.width / 2 - width / 2
        y: _button.height / 2 - height / 2
        width: _button.imageWidth
        height: _button.imageHeight

        Image {
            id: _image

            anchors.fill: parent
            source: _button.source
            antialiasing: true
            mipmap: true
            autoTransform: true
        }

        // Siblings of the picture, not its children: an effect inside its own source would feed on
        // itself. Each is made the first time it shows; the z keep tint, dot, overlay in that order.
        OnDemand {
            host: _imageArea
            when: _button._pressTintShown
            component: MultiEffect {
                anchors.fill: _image
                z: 1
                source: _image
                colorization: 1.0
                colorizationColor: _button.colorImage
                visible: _button._pressTintShown
            }
        }

        OnDemand {
            host: _imageArea
            when: _button.points > 0
            component: KXNotifyDot {
                x: _image.width - DpiSettings.scaling(7)
                y: -DpiSettings.scaling(2)
                z: 2
                color: _button.pointsColor
                points: _button.points
                type: _button.pointsType
            }
        }

        OnDemand {
            host: _imageArea
            when: _button._themeOverlayShown
            component: MultiEffect {
                anchors.fill: _imageArea
                z: 3
                source: _image
                colorization: 1.0
                colorizationColor: Theme.colorIconPrimary
                visible: _button._themeOverlayShown
            }
        }
    }

    MouseArea {
        id: _mouseArea
        width: _button.width
        height: _button.height
        cursorShape: Qt.PointingHandCursor
        onClicked: mouse => _button.clicked(mouse)
    }

    StateGroup {
        id: _typeGroup
        states: [
            State {
                name: "primary"
                PropertyChanges {
                    target: _button
                    enabledColor: Theme.colorBackgroundPrimary
                    pressedColor: Theme.colorBackgroundSecondary
                    disabledColor: Theme.colorBackgroundAdditive
                }
            },
            State {
                name: "primary-blue"
                PropertyChanges {
                    target: _button
                    enabledColor: Theme.colorBrand
                    pressedColor: Theme.colorBrandDark
                    disabledColor: Theme.colorBackgroundAdditive
                }
            },
            State {
                name: "clear"
                PropertyChanges {
                    target: _button
                    enabledColor: "transparent"
                    pressedColor: "transparent"
                    disabledColor: "transparent"
                }
            },
            State {
                name: "stroke-blue"
                PropertyChanges {
                    target: _button
                    enabledColor: "transparent"
                    pressedColor: "transparent"
                    disabledColor: "transparent"
                    coloredImage: true
                    colorImage: Theme.colorBrand
                }
            },
            State {
                name: "system"
                PropertyChanges {
                    target: _button
                    enabledColor: Theme.colorBackgroundMain
                    pressedColor: Theme.colorBackgroundMain
                    disabledColor: Theme.colorBackgroundBasic
                    coloredImage: true
                    colorImage: Theme.colorBrand
                }
            },
            State {
                name: "attention"
                PropertyChanges {
                    target: _button
                    enabledColor: Theme.colorBackgroundBasic
                    pressedColor: Theme.colorAttention
                    disabledColor: Theme.colorBackgroundBasic
                }
            }
        ]
    }

    StateGroup {
        id: _sizeGroup
        state: "m"
        states: [
            State {
                name: "xl"
                PropertyChanges {
                    target: _button
                    width: DpiSettings.scaling(64)
                    height: DpiSettings.scaling(64)
                    imageWidth: DpiSettings.scaling(24)
                    imageHeight: DpiSettings.scaling(24)
                }
            },
            State {
                name: "l"
                PropertyChanges {
                    target: _button
                    width: DpiSettings.scaling(56)
                    height: DpiSettings.scaling(56)
                    imageWidth: DpiSettings.scaling(24)
                    imageHeight: DpiSettings.scaling(24)
                }
            },
            State {
                name: "m"
                PropertyChanges {
                    target: _button
                    width: DpiSettings.scaling(48)
                    height: DpiSettings.scaling(48)
                    imageWidth: DpiSettings.scaling(32)
                    imageHeight: DpiSettings.scaling(32)
                }
            },
            State {
                name: "s"
                PropertyChanges {
                    target: _button
                    width: DpiSettings.scaling(40)
                    height: DpiSettings.scaling(40)
                    imageWidth: DpiSettings.scaling(20)
                    imageHeight: DpiSettings.scaling(20)
                }
            },
            State {
                name: "xs"
                PropertyChanges {
                    target: _button
                    width: DpiSettings.scaling(32)
                    height: DpiSettings.scaling(32)
                    imageWidth: DpiSettings.scaling(20)
                    imageHeight: DpiSettings.scaling(20)
                }
            },
            State {
                name: "xxs"
                PropertyChanges {
                    target: _button
                    width: DpiSettings.scaling(20)
                    height: DpiSettings.scaling(20)
                    imageWidth: DpiSettings.scaling(20)
                    imageHeight: DpiSettings.scaling(20)
                }
            },
            State {
                name: "xxxs"
                PropertyChanges {
                    target: _button
                    width: DpiSettings.scaling(16)
                    height: DpiSettings.scaling(16)
                    imageWidth: DpiSettings.scaling(16)
                    imageHeight: DpiSettings.scaling(16)
                }
            }
        ]
    }
}
