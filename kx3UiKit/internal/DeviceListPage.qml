import QtQuick
import QtQuick.Controls.Basic
import kx3UiKit

// Frame of the device lists: a titled panel whose content area holds the list, over a footer
// band with buttons, centred in it, at its right end.
Item {
    id: _page

    readonly property alias area: _area
    property alias buttons: _buttons.data
    default property alias content: _area.data
    property alias title: _title.text

    Rectangle {
        id: _panel

        width: _page.width
        height: _page.height - DpiSettings.scaling(104)
        radius: DpiSettings.scaling(12)
        color: Theme.colorBackgroundBasic

        Label {
            id: _title

            x: DpiSettings.scaling(24)
            y: DpiSettings.scaling(24)
            color: Theme.colorTextPrimary
            font.pixelSize: DpiSettings.fontScaling(16)
            font.weight: Font.DemiBold
        }

        Item {
            id: _area

            x: DpiSettings.scaling(24)
            y: DpiSettings.scaling(64)
            width: _panel.width - DpiSettings.scaling(48)
            height: _panel.height - DpiSettings.scaling(64) - DpiSettings.scaling(8)
        }
    }

    Footer {
        id: _footer

        y: _page.height - height
        width: _page.width
        height: DpiSettings.scaling(104)
        color: Theme.colorBackgroundBasic

        Row {
            id: _buttons

            x: _footer.width - width - DpiSettings.scaling(24)
            y: (_footer.height - height) / 2
            spacing: DpiSettings.scaling(24)
        }
    }
}
