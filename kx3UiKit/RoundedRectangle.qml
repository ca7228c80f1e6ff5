import QtQuick

// A filled shape whose four corners each take their own radius.
Canvas {
    id: canvas

    property color borderColor
    property int borderWidth: 0
    property int bottomLeftRadius: 0
    property int bottomRightRadius: 0
    property color color
    property int topLeftRadius: 0
    property int topRightRadius: 0

    onBorderColorChanged: requestPaint()
    onBorderWidthChanged: requestPaint()
    onBottomLeftRadiusChanged: requestPaint()
    onBottomRightRadiusChanged: requestPaint()
    onColorChanged: requestPaint()
    onTopLeftRadiusChanged: requestPaint()
    onTopRightRadiusChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.clearRect(0, 0, width, height)
        ctx.fillStyle = color
        ctx.beginPath()
        ctx.moveTo(topLeftRadius, 0)
        ctx.arcTo(0, 0, 0, topLeftRadius, topLeftRadius)
        ctx.lineTo(0, height - bottomLeftRadius)
        ctx.arcTo(0, height, bottomLeftRadius, height, bottomLeftRadius)
        ctx.lineTo(width - bottomRightRadius, height)
        ctx.arcTo(width, height, width, height - bottomRightRadius, bottomRightRadius)
        ctx.lineTo(width, topRightRadius)
        ctx.arcTo(width, 0, width - topRightRadius, 0, topRightRadius)
        ctx.closePath()
        ctx.fill()
        if (borderWidth > 0) {
            ctx.lineWidth = borderWidth
            ctx.strokeStyle = borderColor
            ctx.stroke()
        }
    }
}
