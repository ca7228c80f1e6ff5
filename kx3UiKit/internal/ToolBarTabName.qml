import QtQuick
import QtQuick.Controls.Basic
import kx3UiKit

// The name on a tool bar's tab: one line of plain text, centred.
Label {
    height: DpiSettings.scaling(20)
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
