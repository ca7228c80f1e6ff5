import QtQuick
import "ShapePictures.js" as ShapePictures

// One open arc of the busy indicator, a hair short of three quarters of a turn, drawn once and
// turned about the indicator's centre.
ShapePicture {
    required property color colour
    required property real lineWidth
    required property real radius

    source: ShapePictures.arc(width, height, radius, lineWidth, 3 * 3.14 / 2, colour)
}
