import QtQuick
import QtQuick.Controls.Basic

// A caption line ("title:") above a value line; both at their natural size.
Column {
    id: _root

    required property string title
    required property string value
    property int titlePixelSize: DpiSettings.fontScaling(14)
    property int titleWeight: Font.Normal
    property int valuePixelSize: DpiSettings.fontScaling(16)
    property int valueWeight: Font.Medium

    spacing: DpiSettings.scaling(4)

    Label {
        text: qsTr("%1:").arg(_root.title)
        textFormat: Text.PlainText
        color: Theme.colorTextSecondary
        font.pixelSize: _root.titlePixelSize
        font.weight: _root.titleWeight
    }

    Label {
        text: _root.value
        textFormat: Text.PlainText
        color: Theme.colorTextPrimary
        font.pixelSize: _root.valuePixelSize
        font.weight: _root.valueWeight
    }
}
