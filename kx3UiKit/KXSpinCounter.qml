import QtQuick
import QtQuick.Controls.Basic

// A two-digit number between an up and a down arrow; each click steps it by one and wraps.
Rectangle {
    id: _counter

    // Lower bound: stepping down below it wraps to `to`; unset, the counter never wraps down.
    property var from
    // Upper bound: stepping up past it wraps to 0; unset, the counter never wraps up.
    property var to
    property int value: 0
    // Number.MIN_VALUE and Number.MAX_VALUE, which qmllint takes for members of a method.
    property real min: 5e-324
    property real max: 1.7976931348623157e308
    property real step: 1
    property string suffix: ""

    function _stepUp() {
        const next = value + 1
        value = next > to ? 0 : next
    }

    function _stepDown() {
        const next = value - 1
        value = next < from ? to : next
    }

    width: DpiSettings.scaling(36)
    height: DpiSettings.scaling(84)
    radius: DpiSettings.scaling(4)
    color: "transparent"
    border.width: 0

    Column {
        height: _counter.height

        ImageButton {
            objectName: "spincounter.up_button"
            size: "xs"
            type: "attention"
            source: "qrc:/kx3uikit/icons/arrow-up-gray.svg"
            onClicked: _counter._stepUp()
        }

        Label {
            objectName: "spincounter.value"
            width: DpiSettings.scaling(32)
            height: DpiSettings.scaling(32)
            text: _counter.value >= 0 && _counter.value < 10 ? "0" + _counter.value : String(_counter.value)
            color: Theme.colorTextPrimary
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: DpiSettings.fontScaling(14)
        }

        ImageButton {
            objectName: "spincounter.down_button"
            size: "xs"
            type: "attention"
            rotation: 180
            source: "qrc:/kx3uikit/icons/arrow-up-gray.svg"
            onClicked: _counter._stepDown()
        }
    }
}
