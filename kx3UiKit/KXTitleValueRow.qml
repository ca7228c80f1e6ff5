import QtQuick
import QtQuick.Controls.Basic

// A row of quantity-over-unit columns spread over the parent's width.
ListView {
    id: _root

    // Each entry takes this much of the width, though its column is narrower.
    readonly property real _entryWidth: DpiSettings.scaling(55)

    function _gap(parentWidth, entries) {
        return entries > 1 ? (parentWidth - entries * _entryWidth) / (entries - 1) : 0
    }

    orientation: ListView.Horizontal
    width: parent ? parent.width : 0
    height: DpiSettings.scaling(52)
    spacing: _gap(parent ? parent.width : 0, count)
    interactive: contentWidth > width

    delegate: Column {
        id: _entry

        required property var modelData

        width: DpiSettings.scaling(49)
        height: DpiSettings.scaling(52)

        Label {
            id: _quantity
            width: _entry.width
            height: _entry.height / 2
            text: _entry.modelData?.quantity ?? ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            color: Theme.colorTextPrimary
            font.pixelSize: DpiSettings.fontScaling(16)
            font.weight: Font.Medium
        }

        Label {
            width: _entry.width
            height: _entry.height / 2
            visible: _quantity.text !== ""
            text: _entry.modelData?.type ?? ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            color: Theme.colorTextSecondary
            font.pixelSize: DpiSettings.fontScaling(16)
            font.weight: Font.Medium
        }
    }
}
