import QtQuick

// The reference: a bare list of the same rows, one text line each, card-high.
Window {
    id: _window

    required property var localModel
    required property var remoteModel

    width: 1280
    height: 800
    visible: true

    ListView {
        anchors.fill: parent
        anchors.margins: 24
        model: _window.localModel
        delegate: Text {
            required property string name
            required property string serialNumber
            width: ListView.view.width
            height: 72
            text: name + " " + serialNumber
        }
    }
}
