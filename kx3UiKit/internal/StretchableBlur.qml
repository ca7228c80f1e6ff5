import QtQuick
import kx3UiKit

// The window's dialog blur: the kit's dialog blur of the holding dimmer's source, which can also
// stretch the blurred picture over the whole dimmer instead of laying it at the source's place.
DialogBlur {
    // The dimmer that shows the blur; none while no blurred dialog is open.
    property BlurredDimmer holder: null

    readonly property bool _fillsHolder: !!holder && holder.stretched && !!source

    source: holder ? holder.source : null
    x: _fillsHolder ? 0 : origin.x
    y: _fillsHolder ? 0 : origin.y
    width: _fillsHolder ? holder.width : (source ? source.width : 0)
    height: _fillsHolder ? holder.height : (source ? source.height : 0)
    visible: Theme.isEnabledEffects && !!holder
}
