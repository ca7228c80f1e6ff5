import QtQuick
import QtQuick.Controls.Basic

// A stepper that only reports clicks: the owner changes `value`.
Rectangle {
    id: _spinBox

    property var value
    // Number.MIN_VALUE, the smallest positive number: by default 0 cannot go down.
    property real min: 5e-324
    // Number.MAX_VALUE.
    property real max: 1.7976931348623157e308
    property string suffix: ""
    property int valuePixelSize: DpiSettings.fontScaling(12)

    readonly property real _stepWidth: _row.width / 5

    signal valueModified
    signal decreaseClicked
    signal increaseClicked

    width: DpiSettings.scaling(98)
    height: DpiSettings.scaling(28)
    radius: DpiSettings.scaling(4)
    color: "transparent"
    border.width: 1
    border.color: Theme.colorStrokeDark

    component StepLabel: Label {
        id: _step
        signal stepClicked
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: DpiSettings.fontScaling(36)
        font.weight: Font.Light
        color: enabled ? Theme.colorBrand : Theme.colorTextDisable

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: _step.stepClicked()
        }
    }

    Row {
        id: _row
        x: DpiSettings.scaling(4)
        y: DpiSettings.scaling(4)
        width: _spinBox.width - DpiSettings.scaling(8)
        height: _spinBox.height - DpiSettings.scaling(8)

        StepLabel {
            id: _minus
            width: _spinBox._stepWidth
            height: _row.height
            text: "-"
            enabled: _spinBox.value > _spinBox.min
            onStepClicked: {
                _spinBox.valueModified()
                _spinBox.decreaseClicked()
            }
        }

        Label {
            id: _valueLabel
            width: _row.width - 2 * _spinBox._stepWidth
            height: _row.height
            text: String(_spinBox.value) + " " + _spinBox.suffix
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: _spinBox.valuePixelSize
            font.weight: Font.Bold
            color: _spinBox.enabled ? Theme.colorTextPrimary : Theme.colorBackgroundAdditive
        }

        StepLabel {
            id: _plus
            width: _spinBox._stepWidth
            height: _row.height
            text: "+"
            enabled: _spinBox.value < _spinBox.max
            onStepClicked: {
                _spinBox.valueModified()
                _spinBox.increaseClicked()
            }
        }
    }
}
