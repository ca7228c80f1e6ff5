import QtQuick
import kx3UiKit

// Delete key of the on-screen pads: deletes on the press, then every 50 ms once held, while
// the pad has a text object to delete from.
KXKeyboardButton {
    id: _key

    // The pad's text object; the repeat ends when the host takes it away or destroys it.
    required property var target

    signal deleteRequested

    icon: Theme.isDark ? "qrc:/kx3uikit/icons/delete-white.svg" : "qrc:/kx3uikit/icons/delete-black.svg"

    onClicked: deleteRequested()
    onPressAndHold: _repeat.start()
    onReleased: _repeat.stop()
    // A hidden or disabled key loses its press without a release.
    onVisibleChanged: _repeat.stop()
    onEnabledChanged: _repeat.stop()

    Timer {
        id: _repeat
        interval: 50
        repeat: true
        onTriggered: {
            if (_key.target)
                _key.deleteRequested()
            else
                stop()
        }
    }

    // Watches the press without taking it: when another item takes the press over, the key
    // reports no release, but the lifted finger still ends the repeat.
    Item {
        anchors.fill: parent

        PointHandler {
            onActiveChanged: {
                if (!active)
                    _repeat.stop()
            }
        }
    }
}
