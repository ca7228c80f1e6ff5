import QtQuick
import QtQuick.Controls.Basic

CheckBox {
    id: _control

    property bool isError: false
    property alias labelItem: _label

    readonly property color _checkedColor: isError ? Theme.colorRed : Theme.colorBrand

    font.pixelSize: DpiSettings.fontScaling(16)

    indicator: Rectangle {
        implicitWidth: DpiSettings.scaling(20)
        implicitHeight: DpiSettings.scaling(20)
        x: _control.leftPadding
        y: _control.height / 2 - height / 2
        radius: DpiSettings.scaling(4)
        color: _control.checked ? _control._checkedColor : "transparent"
        border.width: 1.5
        border.color: _control.checked ? _control._checkedColor : Theme.colorIconPrimary

        Image {
            x: DpiSettings.scaling(2)
            y: DpiSettings.scaling(2)
            width: DpiSettings.scaling(16)
            height: DpiSettings.scaling(16)
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/kx3uikit/icons/check-black.svg"
            visible: _control.checked
        }
    }

    contentItem: Label {
        id: _label
        leftPadding: _control.indicator.width + _control.spacing
        text: _control.text
        font: _control.font
        color: Theme.colorTextPrimary
        verticalAlignment: Text.AlignVCenter
    }
}
