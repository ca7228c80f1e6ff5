import QtQuick
import "internal"
import "internal/DateUtils.js" as DateUtils

// Touch calendar: the picked day (selectedDate) is kept apart from the month being browsed
// (currentDate), so browsing leaves a pick alone. enableTime is carried for the host.
CalendarFrame {
    id: _calendar

    // Follows currentDate until a pick or the host assigns it.
    property date selectedDate: currentDate
    readonly property int selectedDay: DateUtils.dayOf(selectedDate)
    readonly property int selectedMonth: DateUtils.monthOf(selectedDate)
    readonly property int selectedYear: DateUtils.yearOf(selectedDate)

    function _pickDay(date) {
        selectedDate = date
        currentDate = date
        datePicked(selectedDate)
    }

    width: parent ? parent.width : 0
    height: DpiSettings.scaling(332)
    color: Theme.colorBackgroundPrimary
    border.width: 0

    _gridsX: DpiSettings.scaling(9)
    _gridsWidth: width - DpiSettings.scaling(16)
    _markedDate: selectedDate

    on_DayClicked: date => _pickDay(date)
}
