import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "internal"
import "internal/DateUtils.js" as DateUtils

// Touch time-of-day field: typed through a mask, or turned on the wheels of a modal popup whose
// draft takes effect on "Сохранить" only. Only the time of day of currentTime changes.
TimeField {
    id: _root

    // The item blurred behind the popup, usually the host's page.
    property var backgroundItem: null
    property alias tumblerPopup: _fullscreenPopup

    function _showTime(time) {
        _tumbler.hoursIndex = time.getHours()
        _tumbler.minutesIndex = time.getMinutes()
        _tumbler.secondsIndex = time.getSeconds()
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

    on_ShowOnWheels: time => _showTime(time)
    onAfterIconClicked: _fullscreenPopup.open()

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

        onOpened: _root._showTime(_root.currentTime)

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
