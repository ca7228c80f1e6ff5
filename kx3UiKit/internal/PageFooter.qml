import QtQuick
import kx3UiKit

// The band under a page's panel: its buttons stand in a row, centred vertically, at its right end.
Footer {
    id: _footer

    default property alias buttons: _buttons.data
    property real rightMargin: DpiSettings.scaling(24)
    property alias spacing: _buttons.spacing

    height: DpiSettings.scaling(104)
    color: Theme.colorBackgroundBasic

    Row {
        id: _buttons

        x: _footer.width - width - _footer.rightMargin
        y: (_footer.height - height) / 2
        spacing: DpiSettings.scaling(24)
    }
}
