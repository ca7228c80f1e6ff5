import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "internal/DateUtils.js" as DateUtils
import "internal"

// Touch time-of-day field: typed through a mask, or turned on the wheels of a modal popup whose
// draft takes effect on "Сохранить" only. Only the time of day of currentTime changes.
KXTextInput {
    id: _root

    // The item blurred behind the popup, usually the host's page.
    property var backgroundItem: null
    property date currentTime: new Date()
    readonly property bool editing: textField.activeFocus
    property alias tumblerPopup: _fullscreenPopup

    signal dateInputed
    signal datePicked(var date)

    function upateCurrentTime() {
        currentTime = new Date()
        _showOnWheels(currentTime)
    }

    function _showOnWheels(time) {
        _tumbler.hoursIndex = time.getHours()
        _tumbler.minutesIndex = time.getMinutes()
        _tumbler.secondsIndex = time.getSeconds()
    }

    function _takeTypedTime() {
        const typed = DateUtils.parseTimeText(text)
        if (!typed) {
            isError = true
            return
        }
        currentTime = DateUtils.atTime(currentTime, typed.hours, typed.minutes, typed.seconds)
        _showOnWheels(currentTime)
        dateInputed()
        isError = false
    }

    // The draft on the wheels becomes the time of day; the milliseconds stay.
    function _save() {
        const saved = DateUtils.copy(currentTime)
        saved.setHours(_tumbler.hoursIndex, _tumbler.minutesIndex, _tumbler.secondsIndex)
        currentTime = saved
        datePicked(saved)
        _fullscreenPopup.close()
    }

    afterIcon: Theme.isDark ? "qrc:/kx3uikit/icons/clock-white.svg" : "qrc:/kx3uikit/icons/clock-gray.svg"
    backgroundColor: Theme.colorBackgroundSecondary
    inputMask: "99:99:99;_"
    textField.inputMethodHints: Qt.ImhDigitsOnly

    onCurrentTimeChanged: {
        if (!editing)
            text = DateUtils.formatTime(currentTime, true)
    }
    onTextChanged: {
        if (editing)
            _takeTypedTime()
    }
    onAfterIconClicked: _fullscreenPopup.open()
    Component.onCompleted: text = DateUtils.formatTime(currentTime, true)

    Popup {
        id: _fullscreenPopup

        parent: Overlay.overlay
        x: (parent ? parent.width : 0) / 2 - DpiSettings.scaling(290) / 2
        y: (parent ? parent.height : 0) / 2 - DpiSettings.scaling(390) / 2
        width: DpiSettings.scaling(290)
        height: DpiSettings.scaling(390)
        padding: 0
        modal: true
        dim: true
        closePolicy: Popup.NoAutoClose

        Overlay.modal: BlurredDimmer {
            source: _root.backgroundItem
        }

        background: Rectangle {
            color: "transparent"
        }

        onOpened: _root._showOnWheels(_root.currentTime)

        Column {
            width: _fullscreenPopup.width
            height: _fullscreenPopup.height

            KXTumbler {
                id: _tumbler
                width: _fullscreenPopup.width
                height: DpiSettings.scaling(290)
                border.width: 0
            }

            Rectangle {
                width: _fullscreenPopup.width
                height: DpiSettings.scaling(90)
                radius: DpiSettings.scaling(12)
                color: Theme.colorBackgroundBasic

                Row {
                    x: DpiSettings.scaling(24)
                    y: (parent.height - height) / 2
                    width: parent.width - DpiSettings.scaling(48)
                    height: DpiSettings.scaling(40)

                    TextButton {
                        objectName: "mtimepicker.cancel_button"
                        width: parent.width / 2
                        size: "s"
                        type: "clear-white"
                        text: qsTr("Отмена")
                        onClicked: _fullscreenPopup.close()
                    }

                    TextButton {
                        objectName: "mtimepicker.save_button"
                        width: parent.width / 2
                        size: "s"
                        type: "secondary"
                        text: qsTr("Сохранить")
                        onClicked: _root._save()
                    }
                }
            }
        }
    }
}
