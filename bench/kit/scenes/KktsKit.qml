import QtQuick
import kx3UiKit

// The kit's register list with local and remote registers.
Window {
    id: _window

    required property var localModel
    required property var remoteModel

    width: 1280
    height: 800
    visible: true
    color: Theme.colorBackgroundMain

    KktsView {
        anchors.fill: parent
        model: _window.localModel
        remoteModel: _window.remoteModel
    }
}
