import QtQuick
import QtQuick.Controls.Basic
import kx3UiKit

// A row of a combo box's popup list, as wide as the box; the box gives its text.
KXComboBoxDelegate {
    required property ComboBox control
    required property var model

    width: control.width
    isCurrentIndex: control.currentIndex === index
}
