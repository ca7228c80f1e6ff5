import QtQuick
import QtQuick.Controls.Basic
import kx3UiKit
import "DateUtils.js" as DateUtils

// A date field, optionally with the time: the value, its bounds, its text under a digit mask and
// the check of typed text. The field built on it adds the calendar that picks and shows pages.
KXTextInput {
    id: _field

    property date currentDate: new Date()
    property bool enableTime: false
    // Exclusive: the last day accepted is today, read again at each check and each opening.
    property date maximumDate: DateUtils.dayStart(_today.getFullYear(), _today.getMonth(), _today.getDate() + 1)
    // Exclusive; each field names its own first day.
    property date minimumDate
    property bool visibleSeconds: false
    property real widthX: 1.0

    property date _today: new Date()

    signal dateInputed
    signal datePicked(var date)
    signal nextMonth
    signal prevMonth

    // The calendar's test, on the bounds it is given: strictly between them.
    function isAvailableDate(date) {
        return DateUtils.isBetweenMs(DateUtils.msOf(date), DateUtils.msOf(minimumDate), DateUtils.msOf(maximumDate))
    }

    // The mask first: under the previous one the time part would be cut off or left blank.
    function _writeText() {
        inputMask = DateUtils.dateMask(enableTime, visibleSeconds)
        text = DateUtils.formatDate(currentDate, enableTime, visibleSeconds)
    }

    function _refreshToday() {
        _today = new Date()
    }

    // Takes the typed text when it names a day within the bounds; strict: see readDateText.
    function _takeTypedText(strict) {
        _refreshToday()
        const typed = DateUtils.readDateText(text, enableTime, visibleSeconds, strict, textField.acceptableInput)
        if (!typed || !isAvailableDate(typed.day)) {
            isError = true
            return false
        }
        currentDate = typed.value
        dateInputed()
        isError = false
        return true
    }

    afterIcon: "qrc:/kx3uikit/icons/calendar-gray.svg"
    textField.inputMethodHints: Qt.ImhDigitsOnly

    onEnableTimeChanged: _writeText()
    onVisibleSecondsChanged: _writeText()
    Component.onCompleted: _writeText()
}
