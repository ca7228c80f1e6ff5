import QtQuick
import kx3UiKit

// The closed box of a combo box: a rounded fill, with a red border for those that show errors.
Rectangle {
    radius: DpiSettings.scaling(8)
    border.color: Theme.colorRed
    border.width: 0
}
