import QtQuick
import QtQuick.Controls.Basic
import "internal/DateUtils.js" as DateUtils

// Date field, optionally with the time: typed through a digit mask or picked in a calendar
// popup that the calendar icon drops under the field.
KXTextInput {
    id: _root

    property alias calendarPopup: _calendarPopup
    property date currentDate: new Date()
    property bool enableTime: false
    // Exclusive: the last day accepted is today, read again at each check and each opening.
    property date maximumDate: DateUtils.dayStart(_today.getFullYear(), _today.getMonth(), _today.getDate() + 1)
    // Exclusive: 2 February 1900 is the first day accepted.
    property date minimumDate: new Date(1900, 1, 1)
    property bool visibleSeconds: false
    property real widthX: 1.0

    property date _today: new Date()

    signal dateInputed
    signal datePicked(var date)
    // Crossed on purpose: the calendar paging to an earlier month is the field's next month.
    signal nextMonth
    signal prevMonth

    function isAvailableDate(date) {
        return _calendarPopup.isAvailableDate(date)
    }

    function openPage(date) {
        _calendarPopup.openPage(date)
    }

    // The mask first: under the previous one the time part would be cut off or left blank.
    function _writeText() {
        inputMask = DateUtils.dateMask(enableTime, visibleSeconds)
        text = DateUtils.formatDate(currentDate, enableTime, visibleSeconds)
    }

    function _refreshToday() {
        _today = new Date()
    }

    function _validate() {
        _refreshToday()
        const typed = DateUtils.parseDateText(text, enableTime, visibleSeconds)
        const day = new Date(typed.year, typed.month - 1, typed.day)
        if (!isAvailableDate(day) || !(typed.day >= 1 && typed.day <= 31)
                || !(typed.month >= 1 && typed.month <= 12) || !typed.timeValid) {
            isError = true
            return
        }
        currentDate = new Date(typed.year, typed.month - 1, typed.day, typed.hours, typed.minutes,
                               typed.seconds, 0)
        dateInputed()
        isError = false
        // Also when the value was already held: the text takes its full form.
        _writeText()
    }

    function _takePick(date) {
        if (_calendarPopup.enableFooter)
            return
        currentDate = date
        datePicked(date)
        isError = false
        if (!enableTime)
            _calendarPopup.close()
    }

    function _takeStep(date) {
        if (!enableTime)
            return
        currentDate = date
        datePicked(date)
        isError = false
    }

    afterIcon: "qrc:/kx3uikit/icons/calendar-gray.svg"
    textField.inputMethodHints: Qt.ImhDigitsOnly

    onCurrentDateChanged: {
        _calendarPopup.currentDate = currentDate
        _writeText()
    }
    onEnableTimeChanged: _writeText()
    onVisibleSecondsChanged: _writeText()
    onTextEdited: _validate()
    onAfterIconClicked: {
        if (_calendarPopup.visible)
            _calendarPopup.close()
        else
            _calendarPopup.open()
    }
    Component.onCompleted: _writeText()

    CalendarPopup {
        id: _calendarPopup
        currentDate: _root.currentDate
        enableTime: _root.enableTime
        maximumDate: _root.maximumDate
        minimumDate: _root.minimumDate
        visibleSeconds: _root.visibleSeconds
        width: _root.width * _root.widthX
        x: _root.width - width
        y: _root.height + 1
        // The popup's own picks and steps end its binding: each opening takes the field's value.
        onAboutToShow: {
            _root._refreshToday()
            currentDate = _root.currentDate
        }
        onDatePicked: date => _root._takePick(date)
        onTimeChanged: date => _root._takeStep(date)
        onNextMonth: _root.prevMonth()
        onPrevMonth: _root.nextMonth()
    }
}
