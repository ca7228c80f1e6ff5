import QtQuick

// A dialog's dimmer: the tint the overlay stretches over the whole window, with the blurred
// background beneath it while the theme's effects are on.
Rectangle {
    id: _dimmer

    // The item blurred beneath the tint; without one the dimmer only darkens.
    property var source: null
    // Stretch the blurred picture over the whole window instead of laying it at the source's place.
    property bool stretched: false

    color: "#AA000000"

    StretchableBlur {
        source: _dimmer.source
        stretched: _dimmer.stretched
    }
}
