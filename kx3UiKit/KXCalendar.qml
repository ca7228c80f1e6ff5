import QtQuick
import "internal"
import "internal/DateUtils.js" as DateUtils

// Month calendar: a framed page of days between two excluded bounds, with months and years grids.
CalendarFrame {
    id: _calendar

    readonly property int currentDay: DateUtils.dayOf(currentDate)
    readonly property int currentMonth: DateUtils.monthOf(currentDate)
    readonly property int currentYear: DateUtils.yearOf(currentDate)

    // true: a pick leaves currentDate on the picked day; false: it returns to the present moment.
    function _pickDay(date) {
        currentDate = date
        datePicked(currentDate)
        if (!enableTime)
            currentDate = new Date()
    }

    width: DpiSettings.scaling(276)
    height: DpiSettings.scaling(302)
    radius: DpiSettings.scaling(12)
    color: Theme.colorBackgroundSecondary
    border.width: DpiSettings.scaling(1)
    border.color: Theme.colorStrokeDark

    _gridsX: DpiSettings.scaling(20)
    _gridsWidth: width - DpiSettings.scaling(40)
    _markedDate: currentDate

    on_DayClicked: date => _pickDay(date)
}
