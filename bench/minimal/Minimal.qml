import QtQuick
import QtQuick.Controls.Basic

ApplicationWindow {
    width: 1280
    height: 776
    visible: true
    title: "Minimal"

    Label {
        anchors.centerIn: parent
        text: "Minimal"
    }
}
