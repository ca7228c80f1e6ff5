import QtQuick
import "DateUtils.js" as DateUtils

// The grids of a month calendar, one shown at a time: the days of a month page, the months of a
// year and the year pages. The calendar holding it owns the dates; a day, month or year chosen
// here comes back to it by a signal. Page 0 is the month of minimumDate.
Loader {
    id: _loader

    property string currentGrid: "days"
    property int currentIndex: 0
    property date currentDate
    property date maximumDate
    property date minimumDate
    // The day drawn filled.
    property date markedDate

    readonly property real minimumMs: DateUtils.msOf(minimumDate)
    readonly property real maximumMs: DateUtils.msOf(maximumDate)

    // A day cell was clicked: its day at local midnight.
    signal dayClicked(date date)
    // The user chose another month or year for currentDate in the months or years grid.
    signal browsed(date date)
    signal nextMonth
    signal prevMonth

    function isAvailableMs(ms) {
        return DateUtils.isBetweenMs(ms, minimumMs, maximumMs)
    }

    function openPage(date) {
        currentIndex = DateUtils.monthIndex(minimumDate, date)
    }

    function _chooseMonth(month) {
        if (DateUtils.isValid(currentDate))
            browsed(DateUtils.withMonth(currentDate, month))
        currentGrid = "days"
    }

    function _chooseYear(year) {
        if (DateUtils.isValid(currentDate))
            browsed(DateUtils.withYear(currentDate, year))
        currentGrid = "months"
    }

    sourceComponent: currentGrid === "days" ? _daysGridComponent
                   : currentGrid === "months" ? _monthGridComponent
                   : currentGrid === "years" ? _yaerGridComponent : null

    Component {
        id: _daysGridComponent

        CalendarDaysGrid {
            currentIndex: _loader.currentIndex
            markedDate: _loader.markedDate
            maximumDate: _loader.maximumDate
            minimumDate: _loader.minimumDate
            onDayClicked: date => _loader.dayClicked(date)
            onNextMonth: _loader.nextMonth()
            onPageChosen: index => _loader.currentIndex = index
            onPrevMonth: _loader.prevMonth()
            onTitleClicked: _loader.currentGrid = "months"
        }
    }

    Component {
        id: _monthGridComponent

        CalendarMonthsGrid {
            currentDate: _loader.currentDate
            maximumDate: _loader.maximumDate
            minimumDate: _loader.minimumDate
            onMonthClicked: month => _loader._chooseMonth(month)
            onTitleClicked: _loader.currentGrid = "years"
            onYearStepped: date => _loader.browsed(date)
        }
    }

    Component {
        id: _yaerGridComponent

        CalendarYearsGrid {
            currentDate: _loader.currentDate
            maximumDate: _loader.maximumDate
            minimumDate: _loader.minimumDate
            onYearClicked: year => _loader._chooseYear(year)
        }
    }
}
