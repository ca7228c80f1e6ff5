import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "internal"
import "internal/DateUtils.js" as DateUtils

// Touch date field, optionally with the time: typed through a strict digit mask, or picked in
// a calendar over the whole window and taken on "Сохранить". The text is written by the field,
// and left alone while the user is in it.
DateField {
    id: _root

    property alias calendarPopup: _fullscreenPopup

    function formattedDate(date) {
        return DateUtils.formatDate(date, enableTime, visibleSeconds)
    }

    function openPage(date) {
        _calendar.openPage(date)
    }

    function syncTextFromDate() {
        if (!textField.activeFocus)
            text = formattedDate(currentDate)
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

    backgroundColor: Theme.colorBackgroundSecondary
    // Exclusive: 2 January 1900 is the first day accepted.
    minimumDate: new Date(1900, 0, 1)

    onCurrentDateChanged: syncTextFromDate()
    onTextEdited: _takeTypedText(true)
    onAfterIconClicked: _fullscreenPopup.open()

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
            color: Theme.colorOverlay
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
