import QtQuick
import QtQuick.Controls.Basic

// A combo box's list of entries: the box's rows while its popup is shown, scrolling beyond
// `maxHeight`, the highlighted row kept in view.
ListView {
    required property ComboBox control
    required property real maxHeight

    clip: true
    implicitHeight: Math.min(contentHeight + spacing, maxHeight)
    model: control.popup.visible ? control.delegateModel : null
    currentIndex: control.highlightedIndex
    highlightMoveDuration: 0

    ScrollBar.vertical: ScrollBar {
        policy: ScrollBar.AsNeeded
    }
}
