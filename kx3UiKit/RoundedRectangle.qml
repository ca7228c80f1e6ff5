import QtQuick
import "internal"
import "internal/ShapePictures.js" as ShapePictures

// A filled shape whose four corners each take their own radius.
Item {
    id: canvas

    property color borderColor
    property int borderWidth: 0
    property int bottomLeftRadius: 0
    property int bottomRightRadius: 0
    property color color
    property int topLeftRadius: 0
    property int topRightRadius: 0

    // The picture follows the properties by itself; kept for users that ask for a repaint.
    function requestPaint() {
    }

    function _picture() {
        const radii = { topLeft: topLeftRadius, topRight: topRightRadius,
                        bottomRight: bottomRightRadius, bottomLeft: bottomLeftRadius }
        return ShapePictures.roundedRectangle(width, height, radii, color, borderWidth, borderColor)
    }

    ShapePicture {
        source: canvas._picture()
    }
}
