import QtQuick
import QtQuick.Controls.Basic
import "internal"
import "internal/DateUtils.js" as DateUtils

// Time-of-day field: "hh:mm:ss" typed through a mask or turned on the wheels of a drop-down.
// Only the time of day of currentTime changes; its calendar day stays.
TimeField {
    id: _root

    property alias tumblerPopup: _tumblerPopup

    property bool _completed: false

    // A time field has no month pages; kept for hosts that drive date and time fields alike.
    function openPage(date) {
    }

    // A wheel moved: the time of day takes its index, the other two parts stay.
    function _takeWheels(hours, minutes, seconds) {
        // Qt 6.4's Tumbler reports an index while it is built; the field's time stands until then.
        if (!_completed)
            return
        currentTime = DateUtils.atTime(currentTime, hours ?? currentTime.getHours(),
                                       minutes ?? currentTime.getMinutes(),
                                       seconds ?? currentTime.getSeconds())
    }

    afterIcon: "qrc:/kx3uikit/icons/clock-white.svg"
    backgroundColor: Theme.colorBackgroundMain

    on_ShowOnWheels: time => {
        _tumblerPopup.hoursIndex = time.getHours()
        _tumblerPopup.minutesIndex = time.getMinutes()
        _tumblerPopup.secondsIndex = time.getSeconds()
    }
    onAfterIconClicked: {
        if (_tumblerPopup.visible)
            _tumblerPopup.close()
        else
            _tumblerPopup.open()
    }
    Component.onCompleted: _completed = true

    TumblerPopup {
        id: _tumblerPopup
        x: 0
        y: _root.height + DpiSettings.scaling(1)
        width: _root.width
        height: DpiSettings.scaling(294)
        onHoursIndexChanged: _root._takeWheels(hoursIndex, undefined, undefined)
        onMinutesIndexChanged: _root._takeWheels(undefined, minutesIndex, undefined)
        onSecondsIndexChanged: _root._takeWheels(undefined, undefined, secondsIndex)
    }
}
