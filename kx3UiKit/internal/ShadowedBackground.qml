import QtQuick
import kx3UiKit

// A popup's rounded background with the kit's soft shadow all round, drawn while effects are on.
Rectangle {
    id: _background

    ShadowLayer {
        target: _background
        blur: 0.25
        color: Theme.colorShadow
    }
}
