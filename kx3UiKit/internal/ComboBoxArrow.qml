import QtQuick
import QtQuick.Controls.Basic
import kx3UiKit

// The arrow at a combo box's right end; it turns over while the box is down.
Image {
    id: _arrow

    required property ComboBox control

    x: control.width - DpiSettings.scaling(27)
    y: (control.height - height) / 2
    width: DpiSettings.scaling(20)
    height: DpiSettings.scaling(20)
    sourceSize.width: width
    sourceSize.height: height
    antialiasing: true
    mipmap: true
    autoTransform: true
    rotation: control.down ? 180 : 0

    Behavior on rotation {
        NumberAnimation {
            duration: 150
        }
    }
}
