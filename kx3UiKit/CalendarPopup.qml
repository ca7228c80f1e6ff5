import QtQuick
import QtQuick.Controls.Basic
import "internal/DateUtils.js" as DateUtils

// Drop-down date chooser: a month calendar, in time mode with a time counter joined under it,
// and an optional footer. It reports picks and steps; closing is left to its host.
Popup {
    id: _popup

    property date currentDate
    property bool enableFooter: false
    property bool enableTime: false
    property date maximumDate
    property date minimumDate
    // The time of day a day pick receives in time mode.
    property date saveTime: new Date()
    property bool visibleSeconds: false

    signal accepted
    signal datePicked(var date)
    signal nextMonth
    signal prevMonth
    signal rejected
    signal timeChanged(var date)

    function isAvailableDate(date) {
        return _calendar.isAvailableDate(date)
    }

    function openPage(date) {
        _calendar.openPage(date)
    }

    function _pickDay(date) {
        const picked = enableTime
                ? DateUtils.atTime(date, saveTime.getHours(), saveTime.getMinutes(), saveTime.getSeconds())
                : DateUtils.dayStart(date.getFullYear(), date.getMonth(), date.getDate())
        currentDate = picked
        datePicked(picked)
    }

    function _stepTime(hours, minutes, seconds) {
        if (!enableTime)
            return
        const date = currentDate
        const stepped = DateUtils.atTime(date, hours ?? date.getHours(), minutes ?? date.getMinutes(),
                                         seconds ?? date.getSeconds())
        saveTime = stepped
        currentDate = stepped
        timeChanged(stepped)
    }

    function _showCurrentDate() {
        _calendar.currentDate = currentDate
        if (enableTime && DateUtils.isValid(currentDate)) {
            _time.hoursValue = currentDate.getHours()
            _time.minutesValue = currentDate.getMinutes()
            _time.secondsValue = currentDate.getSeconds()
            saveTime = currentDate
        }
    }

    closePolicy: Popup.CloseOnPressOutsideParent
    padding: 0
    width: DpiSettings.scaling(296)
    height: DpiSettings.scaling(enableFooter ? 404.5 : enableTime ? 420 : 332)
    background: Item {}

    onCurrentDateChanged: _showCurrentDate()
    // The first date may arrive before time mode is on: show both as they stand at creation.
    Component.onCompleted: _showCurrentDate()
    // Before the first frame: the calendar's own picks and grids may have moved it meanwhile.
    onAboutToShow: _calendar.currentDate = currentDate

    KXCalendar {
        id: _calendar
        currentDate: _popup.currentDate
        enableTime: _popup.enableTime
        minimumDate: _popup.minimumDate
        maximumDate: _popup.maximumDate
        width: _popup.width
        height: _popup.enableFooter ? DpiSettings.scaling(332) : _popup.height
        onDatePicked: data => _popup._pickDay(data)
        onNextMonth: _popup.nextMonth()
        onPrevMonth: _popup.prevMonth()
    }

    KXTimeCounter {
        id: _time
        y: _calendar.y + _calendar.height - DpiSettings.scaling(25)
        width: _popup.width
        visible: _popup.enableTime
        visibleSeconds: _popup.visibleSeconds
        onHoursChanged: hour => _popup._stepTime(hour, undefined, undefined)
        onMinutesChanged: min => _popup._stepTime(undefined, min, undefined)
        onSecondsChanged: sec => _popup._stepTime(undefined, undefined, sec)
    }

    // Covers the seam where the calendar and the counter overlap.
    Rectangle {
        x: DpiSettings.scaling(1)
        y: _calendar.y + _calendar.height - DpiSettings.scaling(45)
        width: _popup.width - DpiSettings.scaling(2)
        height: DpiSettings.scaling(30)
        color: Theme.colorBackgroundBasic
        visible: _popup.enableTime

        KXDivider {
            anchors.centerIn: parent
            width: parent.width * 0.9
        }
    }

    DialogFooter {
        visible: _popup.enableFooter
        onAccepted: _popup.accepted()
        onRejected: _popup.rejected()
    }
}
