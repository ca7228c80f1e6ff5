import QtQuick
import QtQuick.Controls.Basic

// A title followed by comma-separated values, wrapping as the width requires.
Flow {
    id: _root

    property alias count: _values.count
    property var model
    property string title: ""

    width: parent ? parent.width : 0
    spacing: DpiSettings.scaling(2)

    Label {
        text: _root.title
        textFormat: Text.PlainText
        color: Theme.colorTextPrimary
        font.pixelSize: DpiSettings.fontScaling(16)
        font.weight: Font.Medium
    }

    Repeater {
        id: _values

        model: _root.model

        Label {
            required property int index
            required property var modelData

            text: String(modelData) + (index === _values.count - 1 ? "" : ",")
            textFormat: Text.PlainText
            color: Theme.colorTextSecondary
            font.pixelSize: DpiSettings.fontScaling(16)
            font.weight: Font.Medium
        }
    }
}
