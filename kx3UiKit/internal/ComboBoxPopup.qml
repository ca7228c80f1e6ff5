import QtQuick
import QtQuick.Controls.Basic
import kx3UiKit

// A combo box's popup: as wide as the box, 4 below it, on a rounded shadowed background.
// Only a press outside closes it.
Popup {
    id: _popup

    property alias color: _background.color
    required property ComboBox control

    y: control.height + DpiSettings.scaling(4)
    width: control.width
    padding: 0
    implicitHeight: contentItem.implicitHeight
    closePolicy: Popup.CloseOnPressOutsideParent

    background: ShadowedBackground {
        id: _background
        radius: DpiSettings.scaling(8)
    }
}
