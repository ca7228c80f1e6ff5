import QtQuick
import QtQuick.Controls.Basic

// Never checks itself: a click only emits `clicked`, the host decides `checked`.
RadioButton {
    id: _control

    property color checkedColor: Theme.colorGreen
    property bool mirror: false
    property color textColor: Theme.colorTextPrimary
    property alias type: _typeGroup.state
    property color uncheckedColor: Theme.colorStrokeLight

    readonly property real _reservedWidth: indicator.width + spacing

    spacing: 0

    indicator: Rectangle {
        implicitWidth: DpiSettings.scaling(24)
        implicitHeight: DpiSettings.scaling(24)
        x: _control.mirror ? 0 : _control.width - width
        y: _control.height / 2 - height / 2
        radius: implicitHeight / 2
        color: "transparent"
        border.color: _control.checked ? _control.checkedColor : _control.uncheckedColor

        Rectangle {
            width: DpiSettings.scaling(12)
            height: DpiSettings.scaling(12)
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            radius: DpiSettings.scaling(6)
            color: _control.checkedColor
            visible: _control.checked
        }
    }

    contentItem: Label {
        leftPadding: _control.mirror ? _control._reservedWidth : 0
        rightPadding: _control.mirror ? 0 : _control._reservedWidth
        text: _control.text
        font: _control.font
        color: _control.textColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        width: _control.width
        height: _control.height
        cursorShape: Qt.PointingHandCursor
        onClicked: _control.clicked()
    }

    StateGroup {
        id: _typeGroup
        state: "secondary"
        states: [
            State {
                name: "primary"
                PropertyChanges {
                    target: _control
                    checkedColor: Theme.colorBrand
                    uncheckedColor: Theme.colorStrokeLight
                }
            },
            State {
                name: "secondary"
                PropertyChanges {
                    target: _control
                    checkedColor: Theme.colorGreen
                    uncheckedColor: Theme.colorStrokeLight
                }
            }
        ]
    }
}
