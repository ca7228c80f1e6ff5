import QtQuick
import Qt5Compat.GraphicalEffects

// Stand-in for Qt 6.5's MultiEffect: the members the kit uses, drawn with Qt5Compat.GraphicalEffects.
// The stages run in MultiEffect's order: colourisation, blur, mask, shadow; only the last one shown is drawn.
// Colourisation mixes the colour over the source by `colorization`, keeping the source's alpha.
// The stages exist only while the effect is shown: a hidden effect costs two items.
Item {
    id: _effect

    property Item source: null
    property bool autoPaddingEnabled: true

    property real colorization: 0.0
    property color colorizationColor: "#ff0000"

    property bool blurEnabled: false
    property real blur: 0.0
    property int blurMax: 32

    property bool maskEnabled: false
    property Item maskSource: null
    property bool maskInverted: false

    property bool shadowEnabled: false
    property real shadowBlur: 1.0
    property color shadowColor: "black"
    property real shadowOpacity: 1.0
    property real shadowHorizontalOffset: 0.0
    property real shadowVerticalOffset: 0.0

    QtObject {
        id: _stages
        readonly property bool blur: _effect.blurEnabled && _effect.blur > 0
        readonly property bool mask: _effect.maskEnabled && _effect.maskSource !== null
    }

    Loader {
        anchors.fill: parent
        active: _effect.visible

        sourceComponent: Item {
            ColorOverlay {
                id: _colorized
                anchors.fill: parent
                source: _effect.source
                color: Qt.rgba(_effect.colorizationColor.r, _effect.colorizationColor.g,
                               _effect.colorizationColor.b,
                               _effect.colorizationColor.a * Math.max(0, Math.min(1, _effect.colorization)))
                visible: !_stages.blur && !_stages.mask && !_effect.shadowEnabled
            }

            FastBlur {
                id: _blurred
                anchors.fill: parent
                source: _stages.blur ? _colorized : null
                radius: Math.max(0, Math.min(1, _effect.blur)) * _effect.blurMax
                transparentBorder: _effect.autoPaddingEnabled
                visible: _stages.blur && !_stages.mask && !_effect.shadowEnabled
            }

            OpacityMask {
                id: _masked
                anchors.fill: parent
                source: _stages.mask ? (_stages.blur ? _blurred : _colorized) : null
                maskSource: _stages.mask ? _effect.maskSource : null
                invert: _effect.maskInverted
                visible: _stages.mask && !_effect.shadowEnabled
            }

            DropShadow {
                id: _shadow
                anchors.fill: parent
                source: !_effect.shadowEnabled ? null
                      : _stages.mask ? _masked
                      : _stages.blur ? _blurred : _colorized
                radius: Math.max(0, Math.min(1, _effect.shadowBlur)) * _effect.blurMax
                samples: 1 + 2 * Math.ceil(radius)
                color: Qt.rgba(_effect.shadowColor.r, _effect.shadowColor.g, _effect.shadowColor.b,
                               _effect.shadowColor.a * _effect.shadowOpacity)
                horizontalOffset: _effect.shadowHorizontalOffset
                verticalOffset: _effect.shadowVerticalOffset
                transparentBorder: true
                visible: _effect.shadowEnabled
            }
        }
    }
}
