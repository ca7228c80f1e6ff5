import QtQuick

// A picture of one of the kit's drawn shapes, made at the size it fills.
Image {
    anchors.fill: parent
    sourceSize.width: Math.ceil(width)
    sourceSize.height: Math.ceil(height)
}
