import QtQuick
import Qt5Compat.GraphicalEffects

// Blurred copy of the item behind a dialog, laid over that item's place in the window.
// Lives in an item whose top-left corner is the scene origin (the dialog's dimmer).
FastBlur {
    id: _blur

    readonly property point origin: {
        if (!source)
            return Qt.point(0, 0)
        // Reading the geometry makes the origin follow the source's moves and resizes.
        void [source.x, source.y, source.width, source.height]
        return source.mapToItem(null, 0, 0)
    }

    x: origin.x
    y: origin.y
    width: source ? source.width : 0
    height: source ? source.height : 0
    radius: DpiSettings.scaling(48)
    z: -1
    enabled: Theme.isEnabledEffects
    visible: Theme.isEnabledEffects
}
