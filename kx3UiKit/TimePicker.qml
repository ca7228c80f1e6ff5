import QtQuick
import QtQuick.Controls.Basic
import "internal/DateUtils.js" as DateUtils

// Time-of-day field: "hh:mm:ss" typed through a mask or turned on the wheels of a drop-down.
// Only the time of day of currentTime changes; its calendar day stays.
KXTextInput {
    id: _root

    property date currentTime: new Date()
    readonly property bool editing: textField.activeFocus
    property alias tumblerPopup: _tumblerPopup

    property bool _completed: false

    signal dateInputed
    signal datePicked(var date)

    function upateCurrentTime() {
        currentTime = new Date()
        _tumblerPopup.hoursIndex = currentTime.getHours()
        _tumblerPopup.minutesIndex = currentTime.getMinutes()
        _tumblerPopup.secondsIndex = currentTime.getSeconds()
    }

    // A time field has no month pages; kept for hosts that drive date and time fields alike.
    function openPage(date) {
    }

    function _takeTypedTime() {
        const typed = DateUtils.parseTimeText(text)
        if (!typed) {
            isError = true
            return
        }
        currentTime = DateUtils.atTime(currentTime, typed.hours, typed.minutes, typed.seconds)
        _tumblerPopup.hoursIndex = typed.hours
        _tumblerPopup.minutesIndex = typed.minutes
        _tumblerPopup.secondsIndex = typed.seconds
        dateInputed()
        isError = false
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
    inputMask: "99:99:99;_"
    textField.inputMethodHints: Qt.ImhDigitsOnly

    onCurrentTimeChanged: {
        if (!editing)
            text = DateUtils.formatTime(currentTime, true)
    }
    onTextChanged: {
        if (editing)
            _takeTypedTime()
    }
    onAfterIconClicked: {
        if (_tumblerPopup.visible)
            _tumblerPopup.close()
        else
            _tumblerPopup.open()
    }
    Component.onCompleted: {
        text = DateUtils.formatTime(currentTime, true)
        _completed = true
    }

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
