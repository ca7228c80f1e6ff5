import QtQuick
import QtQuick.Controls.Basic

// One two-digit cell of a time wheel, bright while it is the wheel's current cell.
Label {
    id: _cell

    // The current index of the wheel the cell belongs to.
    required property int currentIndex
    required property int index

    signal clicked
    signal pressed

    width: DpiSettings.scaling(36)
    height: DpiSettings.scaling(36)
    text: index < 10 ? "0" + index : String(index)
    color: currentIndex === index ? Theme.colorTextPrimary : Theme.colorTextDisable
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    font.pixelSize: DpiSettings.fontScaling(24)

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: _cell.clicked()
        onPressed: _cell.pressed()
    }
}
