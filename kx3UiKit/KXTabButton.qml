import QtQuick
import QtQuick.Controls.Basic

// The look follows `isCurrent` alone, never the button's own `checked`.
TabButton {
    id: _control

    required property bool isCurrent
    property alias label: _label

    font.pixelSize: DpiSettings.fontScaling(14)
    leftPadding: DpiSettings.scaling(12)
    rightPadding: DpiSettings.scaling(12)
    // Keeps the button at its content width inside a TabBar.
    width: implicitWidth

    background: Item {
        Rectangle {
            y: parent.height - height
            width: parent.width
            height: 2
            color: _control.isCurrent ? Theme.colorBrand : Theme.colorStrokeLight
        }
    }

    contentItem: Label {
        id: _label
        text: _control.text
        font: _control.font
        color: Theme.colorTextPrimary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
