import QtQuick
import "internal"

// Busy indicator: three concentric open arcs turning at one, two and three times a common speed.
Item {
    id: _canvas

    property real angle
    property color firstArcColor: Theme.colorBrandDark
    property color secondArcColor: Theme.colorBrand
    property color thirdArcColor: Theme.colorBrandLight

    readonly property real _lineWidth: height * 0.04
    readonly property real _outerRadius: (height - _lineWidth) / 2

    // The arcs follow `angle` by themselves; kept for users that ask for a repaint.
    function requestPaint() {
    }

    implicitWidth: 120
    implicitHeight: 120

    WaiterArc {
        colour: _canvas.firstArcColor
        lineWidth: _canvas._lineWidth
        radius: _canvas._outerRadius
        rotation: _canvas.angle
    }
    WaiterArc {
        colour: _canvas.secondArcColor
        lineWidth: _canvas._lineWidth
        radius: _canvas._outerRadius - _canvas.height * 0.09
        rotation: 2 * _canvas.angle
    }
    WaiterArc {
        colour: _canvas.thirdArcColor
        lineWidth: _canvas._lineWidth
        radius: _canvas._outerRadius - _canvas.height * 0.19
        rotation: 3 * _canvas.angle
    }

    NumberAnimation on angle {
        from: 0
        to: 360
        duration: 1500
        loops: Animation.Infinite
        running: _canvas.visible && _canvas.enabled
    }
}
