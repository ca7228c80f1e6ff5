import QtQuick
import QtQuick.Effects
import kx3UiKit

// A square icon beside a text, centred on its row and tinted while effects are on. With no
// `icon` it creates nothing and takes no room.
Loader {
    id: _slot

    property string icon: ""
    property int size: 0
    property color tint

    y: parent ? (parent.height - height) / 2 : 0
    active: icon !== ""
    visible: active

    sourceComponent: Item {
        width: _slot.size
        height: _slot.size

        Image {
            id: _image
            anchors.fill: parent
            source: _slot.icon
            fillMode: Image.PreserveAspectFit
        }

        MultiEffect {
            anchors.fill: _image
            source: _image
            colorization: 1.0
            colorizationColor: _slot.tint
            visible: Theme.isEnabledEffects
        }
    }
}
