import QtQuick
import kx3UiKit

// The kit's dialog blur that can also stretch the blurred picture over its whole parent
// instead of laying it at the source's place.
DialogBlur {
    id: _blur

    property bool stretched: false

    readonly property bool _fillsParent: stretched && !!source && !!parent

    x: _fillsParent ? 0 : origin.x
    y: _fillsParent ? 0 : origin.y
    width: _fillsParent ? parent.width : (source ? source.width : 0)
    height: _fillsParent ? parent.height : (source ? source.height : 0)
}
