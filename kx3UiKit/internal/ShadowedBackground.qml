import QtQuick
import QtQuick.Effects
import kx3UiKit

// A popup's rounded background with the kit's soft shadow all round, drawn while effects are on.
Rectangle {
    id: _background

    LazyLayerEffect {
        target: _background
        effect: Component {
            MultiEffect {
                shadowEnabled: true
                shadowBlur: 0.25
                shadowColor: Theme.colorShadow
                shadowHorizontalOffset: 0
                shadowVerticalOffset: 0
            }
        }
    }
}
