import QtQuick
import QtQuick.Controls.Basic
import kx3UiKit
import "DateUtils.js" as DateUtils

// A time-of-day field: "hh:mm:ss" typed through a mask. Only the time of day of currentTime
// changes; its calendar day stays. The field built on it adds the wheels and turns them to the
// times that _showOnWheels announces.
KXTextInput {
    id: _field

    property date currentTime: new Date()
    readonly property bool editing: textField.activeFocus

    signal dateInputed
    signal datePicked(var date)
    // A time the wheels are to show: typed, or the present one.
    signal _showOnWheels(date time)

    function upateCurrentTime() {
        currentTime = new Date()
        _showOnWheels(currentTime)
    }

    function _takeTypedTime() {
        const typed = DateUtils.parseTimeText(text)
        if (!typed) {
            isError = true
            return
        }
        currentTime = DateUtils.atTime(currentTime, typed.hours, typed.minutes, typed.seconds)
        _showOnWheels(currentTime)
        dateInputed()
        isError = false
    }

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
    Component.onCompleted: text = DateUtils.formatTime(currentTime, true)
}
