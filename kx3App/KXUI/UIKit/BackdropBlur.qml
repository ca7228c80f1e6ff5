import QtQuick
import Qt5Compat.GraphicalEffects
import kx3UiKit

// The blurred window behind a modal dialog: looks like a FastBlur of `radius` over the whole
// area, but draws the source into a half-size texture, blurs that and draws it scaled up, a
// quarter of the pixels. FastBlur mixes its levels by the root of the radius, each level half the
// size of the one before: at half size, the radius that picks the levels one step finer gives the
// same blur. The result is cached, so that a busy indicator above it redraws one texture, not the
// levels; it still follows every change of the source. The blur is made when the item first lies
// in a window and kept from then on, so that a dialog can lend one item to the dimmer of each of
// its openings.
Item {
    id: _root

    property Item source
    property real radius: DpiSettings.scaling(48)

    function _keepBlurOnceShown() {
        if (parent)
            _blurLoader.active = true
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    onParentChanged: _keepBlurOnceShown()
    Component.onCompleted: _keepBlurOnceShown()

    Loader {
        id: _blurLoader

        active: false
        sourceComponent: FastBlur {
            id: _blur

            width: _root.width / 2
            height: _root.height / 2
            scale: 2
            transformOrigin: Item.TopLeft
            visible: _root.source !== null
            radius: 64 * Math.pow(Math.max(0, Math.sqrt(_root.radius / 64) - 1 / 6), 2)
            cached: true
            // The whole source at the blur's size: without a texture size, the copy would take
            // the source's full size.
            source: ShaderEffectSource {
                sourceItem: _root.source
                width: _blur.width
                height: _blur.height
                textureSize.width: Math.ceil(width)
                textureSize.height: Math.ceil(height)
                visible: false
            }
        }
    }
}
