import QtQuick
import QtQuick.Controls.Basic
import kx3UiKit

// The chosen entry in a combo box's closed box, at its left edge; the arrow takes the rest.
Label {
    required property ComboBox control

    width: DpiSettings.scaling(233)
    height: control.height
    padding: DpiSettings.scaling(12)
    text: control.displayText
    color: Theme.colorTextPrimary
    font.pixelSize: DpiSettings.fontScaling(16)
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    textFormat: Text.PlainText
}
