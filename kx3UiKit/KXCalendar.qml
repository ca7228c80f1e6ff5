import QtQuick
import "internal"
import "internal/DateUtils.js" as DateUtils

// Month calendar: a framed page of days between two excluded bounds, with months and years grids.
Rectangle {
    id: _calendar

    property date currentDate
    readonly property int currentDay: DateUtils.dayOf(currentDate)
    property alias currentIndex: _loader.currentIndex
    readonly property int currentMonth: DateUtils.monthOf(currentDate)
    readonly property int currentYear: DateUtils.yearOf(currentDate)
    // true: a pick leaves currentDate on the picked day; false: it returns to the present moment.
    property bool enableTime: false
    property date maximumDate
    readonly property real maximumMs: _loader.maximumMs
    property date minimumDate
    readonly property real minimumMs: _loader.minimumMs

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

    onCurrentDateChanged: openPage(currentDate)
    Component.onCompleted: openPage(currentDate)

    CalendarGrids {
        id: _loader
        x: DpiSettings.scaling(20)
        width: _calendar.width - DpiSettings.scaling(40)
        height: _calendar.height - DpiSettings.scaling(32)
        currentDate: _calendar.currentDate
        minimumDate: _calendar.minimumDate
        maximumDate: _calendar.maximumDate
        markedDate: _calendar.currentDate
        onDayClicked: date => _calendar._pickDay(date)
        onBrowsed: date => _calendar.currentDate = date
        onNextMonth: _calendar.nextMonth()
        onPrevMonth: _calendar.prevMonth()
    }
}
