import QtQuick
import QtQuick.Controls.Basic

// Notification marker: a count pill (capped at "99+") or a plain dot; content exists only while shown.
Loader {
    id: _dot

    property color borderColor: Theme.colorTextButton
    property color color: Theme.colorRed
    property int points: 0
    property string type: "label"

    visible: points > 0
    active: visible
    sourceComponent: type === "dot" ? _dotComponent : _countComponent

    Component {
        id: _countComponent

        Label {
            id: _countLabel

            text: _dot.points <= 99 ? _dot.points : qsTr("99+")
            color: Theme.colorTextButton
            font.pixelSize: DpiSettings.fontScaling(10)
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            leftPadding: DpiSettings.scaling(5)
            topPadding: DpiSettings.scaling(1)
            bottomPadding: DpiSettings.scaling(5)

            background: Rectangle {
                x: 0
                y: 0
                width: _countLabel.contentWidth + DpiSettings.scaling(10)
                height: _countLabel.contentHeight + DpiSettings.scaling(2)
                radius: height / 2
                color: _dot.color
                border.width: DpiSettings.scaling(1)
                border.color: _dot.borderColor
            }
        }
    }

    Component {
        id: _dotComponent

        Rectangle {
            x: DpiSettings.scaling(1)
            y: DpiSettings.scaling(2)
            width: DpiSettings.scaling(6)
            height: DpiSettings.scaling(6)
            radius: height / 2
            color: _dot.color
        }
    }
}
