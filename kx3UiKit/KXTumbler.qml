import QtQuick
import QtQuick.Controls.Basic

// Hours, minutes and seconds on three wheels under their captions. The current indices are the
// time picked; a click on a cell is also reported by the wheel's signal.
Rectangle {
    id: _panel

    property alias hoursIndex: _tumblerHours.currentIndex
    property alias minutesIndex: _tumblerMinutes.currentIndex
    property alias secondsIndex: _tumblerSeconds.currentIndex

    signal hoursChanged(int hour)
    signal minutesChanged(int min)
    signal secondsChanged(int sec)

    width: DpiSettings.scaling(289)
    height: DpiSettings.scaling(294)
    radius: DpiSettings.scaling(12)
    color: Theme.colorBackgroundBasic
    border.color: Theme.colorStrokeDark
    border.width: 1

    component Caption: Label {
        width: DpiSettings.scaling(36)
        height: DpiSettings.scaling(36)
        color: Theme.colorTextPrimary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignTop
        font.pixelSize: DpiSettings.fontScaling(14)
    }

    component Divider: Rectangle {
        width: DpiSettings.scaling(1)
        height: parent ? parent.height : 0
        color: Theme.colorStrokeDark
    }

    Column {
        x: _panel.width / 2 - width / 2
        y: DpiSettings.scaling(18)
        width: DpiSettings.scaling(190)

        Row {
            height: DpiSettings.scaling(36)
            spacing: DpiSettings.scaling(40)

            Caption {
                text: qsTr("Час")
            }

            Caption {
                text: qsTr("Мин")
            }

            Caption {
                text: qsTr("Сек")
            }
        }

        Row {
            spacing: DpiSettings.scaling(20)

            Tumbler {
                id: _tumblerHours
                objectName: "tumbler.hours"
                implicitWidth: DpiSettings.scaling(36)
                model: 24
                delegate: TumblerDelegate {
                    currentIndex: _tumblerHours.currentIndex
                    onPressed: _tumblerHours.forceActiveFocus()
                    onClicked: {
                        _tumblerHours.currentIndex = index
                        _panel.hoursChanged(index)
                    }
                }
            }

            Divider {}

            Tumbler {
                id: _tumblerMinutes
                objectName: "tumbler.minutes"
                implicitWidth: DpiSettings.scaling(36)
                model: 60
                delegate: TumblerDelegate {
                    currentIndex: _tumblerMinutes.currentIndex
                    onPressed: _tumblerMinutes.forceActiveFocus()
                    onClicked: {
                        _tumblerMinutes.currentIndex = index
                        _panel.minutesChanged(index)
                    }
                }
            }

            Divider {}

            Tumbler {
                id: _tumblerSeconds
                objectName: "tumbler.seconds"
                implicitWidth: DpiSettings.scaling(36)
                model: 60
                delegate: TumblerDelegate {
                    currentIndex: _tumblerSeconds.currentIndex
                    onPressed: _tumblerSeconds.forceActiveFocus()
                    onClicked: {
                        _tumblerSeconds.currentIndex = index
                        _panel.secondsChanged(index)
                    }
                }
            }
        }
    }
}
