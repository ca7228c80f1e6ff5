import QtQuick

// Emits `triggered` after `clickCountRequired` clicks, each within `maxClickInterval` ms of the last.
MouseArea {
    id: _counter

    property int clickCount: 0
    property int clickCountRequired: 5
    property int maxClickInterval: 1000

    signal triggered

    anchors.fill: parent

    onClicked: {
        clickCount = clickCount + 1
        if (clickCount >= clickCountRequired) {
            clickCount = 0
            triggered()
        }
        _seriesTimer.restart()
    }

    Timer {
        id: _seriesTimer
        interval: _counter.maxClickInterval
        onTriggered: _counter.clickCount = 0
    }
}
