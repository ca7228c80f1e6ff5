import QtQuick

Window {
    id: _window

    property int received: 0

    width: 1280
    height: 776
    visible: true
    title: "Floor"

    Text {
        anchors.centerIn: parent
        text: _window.received
    }
}
