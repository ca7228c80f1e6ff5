import QtQuick
import QtQuick.Controls.Basic
import kx3UiKit

// Frame of the device lists: a titled panel whose content area holds the list, over a footer
// band with buttons, centred in it, at its right end.
Item {
    id: _page

    readonly property alias area: _area
    property alias buttons: _footer.buttons
    default property alias content: _area.data
    property alias title: _title.text

    PagePanel {
        id: _panel

        page: _page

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

    PageFooter {
        id: _footer

        y: _page.height - height
        width: _page.width
    }
}
