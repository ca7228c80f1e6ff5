import QtQuick
import QtQuick.Controls.Basic

// A marking code with each group separator shown as a green {GS1}; the code itself is escaped,
// so markup inside it shows as characters.
Label {
    id: _label

    property string markcode: ""

    function _markup(code, separatorColor) {
        const separator = "<span style='color:" + separatorColor + ";'>{GS1}</span>"
        return UiUtils._escapeMarkup(code).replace(/\x1D/g, separator)
    }

    color: Theme.colorTextPrimary
    font.pixelSize: DpiSettings.fontScaling(14)
    textFormat: Text.RichText
    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    text: _markup(markcode, String(Theme.colorGreen))
}
