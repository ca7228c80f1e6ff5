import QtQuick
import QtQuick.Controls.Basic
import kx3UiKit

// A key and its word-wrapped value with a divider below; the divider lies outside the row's
// height, on the next row's top inset. Values come from devices and hosts: plain text only.
Column {
    id: _row

    property string key: ""
    property bool shown: true
    property string value: ""
    property color valueColor: Theme.colorTextPrimary

    visible: shown
    height: shown ? _content.height : 0

    Row {
        id: _content

        width: _row.width
        topPadding: DpiSettings.scaling(12)
        bottomPadding: DpiSettings.scaling(12)

        Label {
            width: DpiSettings.scaling(400)
            text: _row.key
            textFormat: Text.PlainText
            color: Theme.colorTextSecondary
            font.pixelSize: DpiSettings.fontScaling(14)
        }

        Label {
            width: Math.max(0, _content.width - DpiSettings.scaling(400))
            text: _row.value
            textFormat: Text.PlainText
            color: _row.valueColor
            font.pixelSize: DpiSettings.fontScaling(14)
            wrapMode: Text.WordWrap
        }
    }

    KXDivider {
        width: _row.width
    }
}
