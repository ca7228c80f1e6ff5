import QtQuick
import QtQuick.Controls.Basic
import kx3UiKit

// One tab of a tool bar: no background of its own, chosen by a click anywhere on it.
ToolButton {
    id: _tab

    required property int index
    required property var modelData
    required property ToolBarTabs tabs

    implicitHeight: DpiSettings.scaling(40)
    padding: 0
    background: null

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: _tab.tabs.choose(_tab.index)
    }
}
