import QtQuick
import kx3UiKit

// The edit (pen) and remove (trash) buttons of a device card's header.
Row {
    id: _buttons

    signal editClicked
    signal removeClicked

    ImageButton {
        size: "xs"
        source: Theme.isDark ? "qrc:/kx3uikit/icons/pen-white.svg" : "qrc:/kx3uikit/icons/pen-gray.svg"
        onClicked: _buttons.editClicked()
    }

    ImageButton {
        size: "xs"
        type: "attention"
        source: Theme.isDark ? "qrc:/kx3uikit/icons/trash-white.svg" : "qrc:/kx3uikit/icons/trash-gray.svg"
        onClicked: _buttons.removeClicked()
    }
}
