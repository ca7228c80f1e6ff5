import QtQuick
import kx3UiKit
import "WindowBlur.js" as WindowBlur

// A dialog's dimmer: the tint the overlay stretches over the whole window, with a blur of the
// background beneath it while the theme's effects are on. The blur is one the window keeps.
Rectangle {
    id: _dimmer

    // The item blurred beneath the tint; without one the dimmer only darkens.
    property Item source: null
    // Stretch the blurred picture over the whole window instead of laying it at the source's place.
    property bool stretched: false

    // The overlay fades a closing dialog's dimmer out before it takes the dimmer away: the blur
    // goes back while the dimmer is transparent, so it never leaves the window.
    readonly property bool _showsBlur: parent !== null && opacity > 0
    // The overlay the blur was lent from, while the dimmer holds one.
    property Item _lender: null

    function _follow() {
        if (_showsBlur && !_lender) {
            _lender = parent
            WindowBlur.lend(_dimmer, _lender)
        } else if (!_showsBlur && _lender) {
            _giveBack()
        }
    }

    function _giveBack() {
        if (_lender)
            WindowBlur.takeBack(_dimmer, _lender)
        _lender = null
    }

    color: Theme.colorOverlay

    on_ShowsBlurChanged: _follow()
    Component.onCompleted: _follow()
    Component.onDestruction: _giveBack()
}
