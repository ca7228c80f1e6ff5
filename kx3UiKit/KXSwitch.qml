import QtQuick
import QtQuick.Controls.Basic

Switch {
    id: _control

    property int wrapMode: Text.NoWrap

    indicator: Rectangle {
        width: DpiSettings.scaling(44)
        height: DpiSettings.scaling(24)
        x: _control.leftPadding
        y: (_control.height - height) / 2
        radius: DpiSettings.scaling(12)
        color: !_control.enabled ? Theme.colorTextDisable
                                 : (_control.checked ? Theme.colorGreen : Theme.colorIconSecondary)

        // Follows `checked` only: a drag across the track moves it on release.
        Rectangle {
            width: DpiSettings.scaling(20)
            height: DpiSettings.scaling(20)
            radius: DpiSettings.scaling(10)
            x: _control.checked ? parent.width - width - 2 : 2
            y: (parent.height - height) / 2
            color: _control.enabled ? Theme.colorIconButton : Theme.colorBackgroundLight

            Behavior on x {
                NumberAnimation {
                    duration: 100
                }
            }
        }
    }

    contentItem: Label {
        leftPadding: _control.indicator.width + DpiSettings.scaling(12)
        text: _control.text
        color: Theme.colorTextPrimary
        verticalAlignment: Text.AlignVCenter
        wrapMode: _control.wrapMode
    }
}
