import QtQuick
import QtQuick.Controls.Basic

// Hours, minutes and optional seconds as spin counters on a card. A user step is reported by the
// field's signal; the host writes the value back into the matching property.
Rectangle {
    id: _card

    property int hoursValue: 0
    property int minutesValue: 0
    property int secondsValue: 0
    property bool visibleSeconds: false

    signal hoursChanged(int hour)
    signal minutesChanged(int min)
    signal secondsChanged(int sec)

    width: DpiSettings.scaling(278)
    height: DpiSettings.scaling(108)
    radius: DpiSettings.scaling(12)
    color: Theme.colorBackgroundBasic
    border.color: Theme.colorStrokeDark
    border.width: DpiSettings.scaling(1)

    // A stepped counter no longer has its binding: it follows its property from here on.
    onHoursValueChanged: _spinHours.value = hoursValue
    onMinutesValueChanged: _spinMinutes.value = minutesValue
    onSecondsValueChanged: _spinSeconds.value = secondsValue

    component Colon: Label {
        width: DpiSettings.scaling(4)
        height: DpiSettings.scaling(20)
        y: (parent ? parent.height : 0) / 2 - height / 2 + 6
        text: ":"
        color: Theme.colorTextSecondary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: DpiSettings.fontScaling(16)
    }

    Row {
        id: _row
        x: _card.width / 2 - width / 2
        y: DpiSettings.scaling(4)
        spacing: DpiSettings.scaling(20)

        KXSpinCounter {
            id: _spinHours
            objectName: "timecounter.hours"
            from: 0
            to: 23
            value: _card.hoursValue
            onValueChanged: {
                if (value !== _card.hoursValue)
                    _card.hoursChanged(value)
            }
        }

        Colon {}

        KXSpinCounter {
            id: _spinMinutes
            objectName: "timecounter.minutes"
            from: 0
            to: 59
            value: _card.minutesValue
            onValueChanged: {
                if (value !== _card.minutesValue)
                    _card.minutesChanged(value)
            }
        }

        Colon {
            visible: _card.visibleSeconds
        }

        KXSpinCounter {
            id: _spinSeconds
            objectName: "timecounter.seconds"
            from: 0
            to: 59
            visible: _card.visibleSeconds
            value: _card.secondsValue
            onValueChanged: {
                if (value !== _card.secondsValue)
                    _card.secondsChanged(value)
            }
        }
    }
}
