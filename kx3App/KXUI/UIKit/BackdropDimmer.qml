import QtQuick

// A modal dialog's dimmer: the tint over the window with the dialog's blur of the window. The
// overlay makes a dimmer for every opening; a blur made anew in each keeps a frame of memory on
// Qt 6.4, so the dialog keeps one blur and lends it to the dimmer while the dimmer exists.
Rectangle {
    id: _dimmer

    required property BackdropBlur blur
    // The blur drawn above the tint instead of beneath it.
    property bool blurOnTop: false

    function _lend() {
        blur.z = blurOnTop ? 0 : -1
        blur.parent = _dimmer
    }

    function _takeBack() {
        if (blur && blur.parent === _dimmer)
            blur.parent = null
    }

    color: "#AA000000"

    Component.onCompleted: _lend()
    Component.onDestruction: _takeBack()
}
