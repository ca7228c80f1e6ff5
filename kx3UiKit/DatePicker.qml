import QtQuick
import QtQuick.Controls.Basic
import "internal"

// Date field, optionally with the time: typed through a digit mask or picked in a calendar
// popup that the calendar icon drops under the field.
DateField {
    id: _root

    property alias calendarPopup: _calendarPopup

    function openPage(date) {
        _calendarPopup.openPage(date)
    }

    function _validate() {
        // Also when the value was already held: the text takes its full form.
        if (_takeTypedText(false))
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

    // Exclusive: 2 February 1900 is the first day accepted.
    minimumDate: new Date(1900, 1, 1)

    onCurrentDateChanged: {
        _calendarPopup.currentDate = currentDate
        _writeText()
    }
    onTextEdited: _validate()
    onAfterIconClicked: {
        if (_calendarPopup.visible)
            _calendarPopup.close()
        else
            _calendarPopup.open()
    }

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
        // Crossed on purpose: the calendar paging to an earlier month is the field's next month.
        onNextMonth: _root.prevMonth()
        onPrevMonth: _root.nextMonth()
    }
}
