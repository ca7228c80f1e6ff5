import QtQuick
import QtQuick.Controls.Basic

// Drop-down holding a time tumbler panel; the panel takes the keyboard when the popup opens.
Popup {
    id: _popup

    property alias hoursIndex: _tumbler.hoursIndex
    property alias minutesIndex: _tumbler.minutesIndex
    property alias secondsIndex: _tumbler.secondsIndex

    signal hoursChanged(int hour)
    signal minutesChanged(int min)
    signal secondsChanged(int sec)

    closePolicy: Popup.CloseOnPressOutsideParent
    width: DpiSettings.scaling(289)
    height: DpiSettings.scaling(294)
    padding: 0
    background: Item {}

    // Once the press or click that opened it is over: the field's icon takes the focus on its click.
    onOpened: _focusTimer.restart()

    Timer {
        id: _focusTimer
        interval: 0
        onTriggered: {
            if (_popup.opened)
                _tumbler.forceActiveFocus()
        }
    }

    KXTumbler {
        id: _tumbler
        width: _popup.width
        height: _popup.height
        onHoursChanged: hour => _popup.hoursChanged(hour)
        onMinutesChanged: min => _popup.minutesChanged(min)
        onSecondsChanged: sec => _popup.secondsChanged(sec)
    }
}
