import QtQuick
import QtQuick.Window
import kx3UiKit

Window {
    width: 1280
    height: 800
    visible: true
    KXDivider { width: parent.width }
}
