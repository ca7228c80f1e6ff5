import QtQuick
import kx3UiKit

// The 32-wide slot of a folding card's chevron; the arrow points up while the card is open.
Item {
    id: _slot

    property bool animated: true
    property bool open: false
    property bool shown: true

    width: DpiSettings.scaling(32)

    Image {
        y: (_slot.height - height) / 2
        width: DpiSettings.scaling(24)
        height: DpiSettings.scaling(24)
        sourceSize.width: width
        sourceSize.height: height
        visible: _slot.shown
        source: "qrc:/kx3uikit/icons/arrow-down-blue.svg"
        antialiasing: true
        mipmap: true
        autoTransform: true
        rotation: _slot.open ? 180 : 0

        Behavior on rotation {
            enabled: _slot.animated

            NumberAnimation {
                duration: 150
                easing.type: Easing.Linear
            }
        }
    }
}
