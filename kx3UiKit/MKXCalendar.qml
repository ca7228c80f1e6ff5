import QtQuick
import "internal"
import "internal/DateUtils.js" as DateUtils

// Touch calendar: the picked day (selectedDate) is kept apart from the month being browsed
// (currentDate), so browsing leaves a pick alone.
Rectangle {
    id: _calendar

    property date currentDate
    property alias currentIndex: _loader.currentIndex
    // Carried for the host.
    property bool enableTime: false
    property date maximumDate
    readonly property real maximumMs: _loader.maximumMs
    property date minimumDate
    readonly property real minimumMs: _loader.minimumMs
    // Follows currentDate until a pick or the host assigns it.
    property date selectedDate: currentDate
    readonly property int selectedDay: DateUtils.dayOf(selectedDate)
    readonly property int selectedMonth: DateUtils.monthOf(selectedDate)
    readonly property int selectedYear: DateUtils.yearOf(selectedDate)

    signal datePicked(var data)
    signal nextMonth
    signal prevMonth

    function isAvailableDate(date) {
        return isAvailableMs(DateUtils.msOf(date))
    }

    function isAvailableMs(ms) {
        return _loader.isAvailableMs(ms)
    }

    function openPage(date) {
        _loader.openPage(date)
    }

    function _pickDay(date) {
        selectedDate = date
        currentDate = date
        datePicked(selectedDate)
    }

    width: parent ? parent.width : 0
    height: DpiSettings.scaling(332)
    color: Theme.colorBackgroundPrimary
    border.width: 0

    onCurrentDateChanged: openPage(currentDate)
    Component.onCompleted: openPage(currentDate)

    CalendarGrids {
        id: _loader
        x: DpiSettings.scaling(9)
        width: _calendar.width - DpiSettings.scaling(16)
        height: _calendar.height - DpiSettings.scaling(32)
        currentDate: _calendar.currentDate
        minimumDate: _calendar.minimumDate
        maximumDate: _calendar.maximumDate
        markedDate: _calendar.selectedDate
        onDayClicked: date => _calendar._pickDay(date)
        onBrowsed: date => _calendar.currentDate = date
        onNextMonth: _calendar.nextMonth()
        onPrevMonth: _calendar.prevMonth()
    }
}
