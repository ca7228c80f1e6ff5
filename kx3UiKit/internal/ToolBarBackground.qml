import QtQuick
import kx3UiKit

// A tool bar's rounded fill with the brand highlight behind its current tab. The highlight
// slides and stretches to each new place over 150 ms.
Rectangle {
    id: _background

    property real highlightWidth: 0
    property real highlightX: 0

    radius: DpiSettings.scaling(12)

    Rectangle {
        objectName: "highlight"
        height: parent.height
        x: _background.highlightX
        width: _background.highlightWidth
        color: Theme.colorBrand
        radius: DpiSettings.scaling(12)

        Behavior on x {
            NumberAnimation {
                duration: 150
            }
        }
        Behavior on width {
            NumberAnimation {
                duration: 150
            }
        }
    }
}
