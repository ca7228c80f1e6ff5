import QtQuick
import QtQuick.Effects
import kx3UiKit

// The kit's soft shadow all round `target`, drawn while `active` (by default while effects are on).
LazyLayerEffect {
    id: _shadow

    property real blur: 0.4
    property color color: Theme.colorShadowDark

    effect: Component {
        MultiEffect {
            shadowEnabled: true
            shadowBlur: _shadow.blur
            shadowColor: _shadow.color
            shadowHorizontalOffset: 0
            shadowVerticalOffset: 0
        }
    }
}
