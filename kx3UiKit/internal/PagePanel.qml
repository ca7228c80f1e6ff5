import QtQuick
import kx3UiKit

// A page's rounded panel: as wide as the page, leaving the 104 of the footer band below it.
Rectangle {
    required property Item page

    width: page.width
    height: page.height - DpiSettings.scaling(104)
    radius: DpiSettings.scaling(12)
    color: Theme.colorBackgroundBasic
}
