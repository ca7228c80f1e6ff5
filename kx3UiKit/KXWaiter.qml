import QtQuick

// Busy indicator: three concentric open arcs turning at one, two and three times a common speed.
Canvas {
    id: _canvas

    property real angle
    property color firstArcColor: Theme.colorBrandDark
    property color secondArcColor: Theme.colorBrand
    property color thirdArcColor: Theme.colorBrandLight

    implicitWidth: 120
    implicitHeight: 120

    onAngleChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.fillStyle = "transparent"
        ctx.fillRect(0, 0, width, height)

        const cx = width * 0.5
        const cy = height * 0.5
        const lw = height * 0.04
        const a = angle * Math.PI / 180
        const sweep = 3 * 3.14 / 2
        const radius = (height - lw) / 2

        ctx.lineCap = "square"
        ctx.lineWidth = lw
        const arcs = [[firstArcColor, radius, a],
                      [secondArcColor, radius - height * 0.09, 2 * a],
                      [thirdArcColor, radius - height * 0.19, 3 * a]]
        for (const [color, r, start] of arcs) {
            ctx.beginPath()
            ctx.strokeStyle = color
            ctx.arc(cx, cy, r, start, start + sweep, false)
            ctx.stroke()
        }
    }

    NumberAnimation on angle {
        from: 0
        to: 360
        duration: 1500
        loops: Animation.Infinite
        running: _canvas.visible && _canvas.enabled
    }
}
