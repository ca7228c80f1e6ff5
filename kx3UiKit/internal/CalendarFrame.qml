import QtQuick
import kx3UiKit
import "DateUtils.js" as DateUtils

// A month calendar's frame: its dates, bounds and page, and the grids that show them. The
// calendar built on it places the grids, names the day drawn filled and answers a day pick.
Rectangle {
    id: _frame

    property date currentDate
    property alias currentIndex: _loader.currentIndex
    property bool enableTime: false
    property date maximumDate
    readonly property real maximumMs: _loader.maximumMs
    property date minimumDate
    readonly property real minimumMs: _loader.minimumMs

    property alias _gridsX: _loader.x
    property alias _gridsWidth: _loader.width
    property alias _markedDate: _loader.markedDate

    signal datePicked(var data)
    signal nextMonth
    signal prevMonth
    // A day cell was clicked: its day at local midnight.
    signal _dayClicked(date date)

    function isAvailableDate(date) {
        return isAvailableMs(DateUtils.msOf(date))
    }

    function isAvailableMs(ms) {
        return _loader.isAvailableMs(ms)
    }

    function openPage(date) {
        _loader.openPage(date)
    }

    onCurrentDateChanged: openPage(currentDate)
    Component.onCompleted: openPage(currentDate)

    CalendarGrids {
        id: _loader
        height: _frame.height - DpiSettings.scaling(32)
        currentDate: _frame.currentDate
        minimumDate: _frame.minimumDate
        maximumDate: _frame.maximumDate
        onDayClicked: date => _frame._dayClicked(date)
        onBrowsed: date => _frame.currentDate = date
        onNextMonth: _frame.nextMonth()
        onPrevMonth: _frame.prevMonth()
    }
}
