import QtQuick

// A thin bar at the parent's right (vertical) or bottom edge; showing it fades it in.
Rectangle {
    id: _indicator

    property alias active: _indicator.visible
    property int orientation: Qt.Vertical
    property real position: 0
    property real size: 0

    readonly property bool _vertical: orientation === Qt.Vertical
    readonly property real _thickness: DpiSettings.scaling(2)

    width: _vertical ? _thickness : size
    height: _vertical ? size : _thickness
    x: _vertical ? (parent ? parent.width : 0) - width : position
    y: _vertical ? position : (parent ? parent.height : 0) - height
    color: Theme.colorScrollIndicator
    radius: DpiSettings.scaling(1)

    onVisibleChanged: {
        _fadeIn.stop()
        if (visible)
            _fadeIn.start()
    }

    OpacityAnimator {
        id: _fadeIn
        target: _indicator
        from: 0
        to: 1
        duration: 250
    }
}
