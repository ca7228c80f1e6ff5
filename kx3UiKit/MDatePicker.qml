import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "internal/DateUtils.js" as DateUtils

// Touch date field, optionally with the time: typed through a strict digit mask, or picked in
// a calendar over the whole window and taken on "Сохранить". The text is written by the field,
// and left alone while the user is in it.
KXTextInput {
    id: _root

    property alias calendarPopup: _fullscreenPopup
    property date currentDate: new Date()
    property bool enableTime: false
    // Exclusive: the last day accepted is today, read again at each check and each opening.
    property date maximumDate: DateUtils.dayStart(_today.getFullYear(), _today.getMonth(), _today.getDate() + 1)
    // Exclusive: 2 January 1900 is the first day accepted.
    property date minimumDate: new Date(1900, 0, 1)
    property bool visibleSeconds: false
    // Declared as on the desktop date field; the full-window calendar has no width to scale.
    property real widthX: 1.0

    property date _today: new Date()

    signal dateInputed
    signal datePicked(var date)
    // Declared as on the desktop date field; the full-window calendar does not page them.
    signal nextMonth
    signal prevMonth

    function formattedDate(date) {
        return DateUtils.formatDate(date, enableTime, visibleSeconds)
    }

    function isAvailableDate(date) {
        return _calendar.isAvailableDate(date)
    }

    function openPage(date) {
        _calendar.openPage(date)
    }

    function syncTextFromDate() {
        if (!textField.activeFocus)
            text = formattedDate(currentDate)
    }

    // The mask first: under the previous one the time part would be cut off or left blank.
    function _writeText() {
        inputMask = DateUtils.dateMask(enableTime, visibleSeconds)
        text = formattedDate(currentDate)
    }

    function _refreshToday() {
        _today = new Date()
    }

    function _validate() {
        _refreshToday()
        if (!textField.acceptableInput) {
            isError = true
            return
        }
        const typed = DateUtils.parseDateText(text, enableTime, visibleSeconds)
        if (isNaN(typed.day) || isNaN(typed.month) || isNaN(typed.year) || typed.yearText.length !== 4
                || typed.year < 1900) {
            isError = true
            return
        }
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
    }

    // The picked day at the field's own time of day.
    function _save() {
        const day = _calendar.selectedDate
        currentDate = new Date(day.getFullYear(), day.getMonth(), day.getDate(), currentDate.getHours(),
                               currentDate.getMinutes(), currentDate.getSeconds(),
                               currentDate.getMilliseconds())
        text = formattedDate(currentDate)
        datePicked(currentDate)
        isError = false
        _fullscreenPopup.close()
    }

    afterIcon: "qrc:/kx3uikit/icons/calendar-gray.svg"
    backgroundColor: Theme.colorBackgroundSecondary
    textField.inputMethodHints: Qt.ImhDigitsOnly

    onCurrentDateChanged: syncTextFromDate()
    onEnableTimeChanged: _writeText()
    onVisibleSecondsChanged: _writeText()
    onTextEdited: _validate()
    onAfterIconClicked: _fullscreenPopup.open()
    Component.onCompleted: _writeText()

    Popup {
        id: _fullscreenPopup

        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        closePolicy: Popup.NoAutoClose
        modal: false
        dim: true

        Overlay.modeless: Rectangle {
            color: "#AA000000"
        }

        background: Rectangle {
            color: Theme.colorBackgroundPrimary
        }

        // Each opening starts from the field's date: browsing, selection and page, set before
        // the first frame.
        onAboutToShow: {
            _root._refreshToday()
            _calendar.currentDate = _root.currentDate
            _calendar.selectedDate = _root.currentDate
            _calendar.openPage(_root.currentDate)
        }

        MKXCalendar {
            id: _calendar
            x: DpiSettings.scaling(8)
            y: DpiSettings.scaling(12)
            width: _fullscreenPopup.width - DpiSettings.scaling(16)
            height: DpiSettings.scaling(340)
            currentDate: _root.currentDate
            enableTime: _root.enableTime
            minimumDate: _root.minimumDate
            maximumDate: _root.maximumDate
        }

        TextButton {
            objectName: "mdatepicker.save_button"
            x: DpiSettings.scaling(8)
            y: _fullscreenPopup.height - height - DpiSettings.scaling(16)
            width: _fullscreenPopup.width - DpiSettings.scaling(16)
            size: "l"
            type: "secondary"
            text: qsTr("Сохранить")
            onClicked: _root._save()
        }
    }
}
