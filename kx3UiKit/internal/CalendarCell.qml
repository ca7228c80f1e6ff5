import QtQuick
import QtQuick.Controls.Basic
import kx3UiKit

// A month or year to choose in a calendar grid: its text over a pill drawn while it is current.
Label {
    id: _cell

    property bool isCurrent: false
    property real pillRadius

    signal chosen

    color: Theme.colorTextPrimary
    font.pixelSize: DpiSettings.fontScaling(14)
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter

    background: Item {
        Rectangle {
            y: _cell.height / 2 - DpiSettings.scaling(18)
            width: _cell.width
            height: DpiSettings.scaling(36)
            radius: _cell.pillRadius
            color: Theme.colorBrand
            visible: _cell.isCurrent
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: _cell.chosen()
    }
}
