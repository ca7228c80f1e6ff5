import QtQuick
import QtQuick.Controls.Basic
import kx3UiKit
import "DateUtils.js" as DateUtils

// The days of one month page at a time, paged sideways; page 0 is the month of minimumDate.
Column {
    id: _column

    property int currentIndex: 0
    // The day drawn filled.
    property date markedDate
    property date maximumDate
    property date minimumDate

    readonly property int _markedDay: DateUtils.dayOf(markedDate)
    readonly property int _markedMonth: DateUtils.monthOf(markedDate)
    readonly property int _markedYear: DateUtils.yearOf(markedDate)
    readonly property real _maximumMs: DateUtils.msOf(maximumDate)
    readonly property real _minimumMs: DateUtils.msOf(minimumDate)
    // Counted from the dates: CalendarModel.count of Qt 6.4 misses a month for some ranges.
    readonly property int _monthCount: DateUtils.monthCount(minimumDate, maximumDate)

    // A day cell was clicked: its day at local midnight.
    signal dayClicked(date date)
    signal nextMonth
    // The page to show: stepped by the arrows or moved to in the list.
    signal pageChosen(int index)
    signal prevMonth
    signal titleClicked

    function _pageTitle(index) {
        if (!DateUtils.isValid(minimumDate))
            return ""
        return UiUtils.getMonthName(DateUtils.monthAt(minimumDate, index)) + " "
                + DateUtils.yearAt(minimumDate, index)
    }

    CalendarHeader {
        title: _column._pageTitle(_column.currentIndex)
        forwardTurned: true
        onBackClicked: {
            if (_column.currentIndex !== 0)
                _column.pageChosen(_column.currentIndex - 1)
        }
        onForwardClicked: {
            if (_column.currentIndex < _column._monthCount - 1)
                _column.pageChosen(_column.currentIndex + 1)
        }
        onTitleClicked: _column.titleClicked()
    }

    DayOfWeekRow {
        id: _daysOfWeek
        width: _column.width
        height: DpiSettings.scaling(32)
        spacing: DpiSettings.scaling(2)
        topPadding: 0

        delegate: Item {
            id: _weekDay

            required property string shortName

            width: (_column.width - DpiSettings.scaling(12)) / 7
            height: DpiSettings.scaling(32)

            Label {
                anchors.fill: parent
                text: UiUtils.capitalize(_weekDay.shortName)
                color: Theme.colorTextPrimary
                font.bold: false
                font.pixelSize: DpiSettings.fontScaling(14)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Rectangle {
        width: _daysOfWeek.width
        height: DpiSettings.scaling(1)
        color: Theme.colorStrokeDark
    }

    ListView {
        id: _calendarView

        property int prevIndex: 0
        // The page count the list was last seen with; -1 until it is complete.
        property int pageCount: -1

        function restorePage() {
            currentIndex = Qt.binding(() => _column.currentIndex)
        }

        objectName: "calendar.day_list"
        width: _column.width
        height: _column.height - DpiSettings.scaling(68)
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 1
        highlightMoveVelocity: -1
        cacheBuffer: 0
        clip: true
        spacing: DpiSettings.scaling(10)
        // No pages while the list has no width: pages of no width would never fill it.
        model: width > 0 ? _column._monthCount : 0
        currentIndex: _column.currentIndex

        onCurrentIndexChanged: {
            if (pageCount >= 0 && count !== pageCount) {
                // A new page count puts a list back on its first page: the calendar keeps
                // its page, and the list returns to it once the new model is laid out;
                // a hidden list at once, or its first frame would show the first page.
                pageCount = count
                if (visible)
                    _restoreTimer.restart()
                else
                    restorePage()
                return
            }
            // A hidden list is laid out only when shown, and would draw its old page in
            // the first frame: it takes its place now.
            if (!visible)
                positionViewAtIndex(currentIndex, ListView.Beginning)
            _column.pageChosen(currentIndex)
            if (currentIndex < prevIndex)
                _column.prevMonth()
            else if (currentIndex > prevIndex)
                _column.nextMonth()
            prevIndex = currentIndex
        }
        Component.onCompleted: {
            prevIndex = currentIndex
            pageCount = count
        }

        Timer {
            id: _restoreTimer
            interval: 0
            onTriggered: _calendarView.restorePage()
        }

        delegate: MonthGrid {
            id: _monthGrid

            required property int index

            width: _calendarView.width
            height: _calendarView.height
            month: DateUtils.monthAt(_column.minimumDate, index)
            year: DateUtils.yearAt(_column.minimumDate, index)
            spacing: DpiSettings.scaling(2)

            delegate: Label {
                id: _monthDelegate

                required property var model

                // Local midnight of the cell's day: the model's date is UTC midnight on Qt 6.4.
                readonly property date dayDate: DateUtils.dayStart(model.year, model.month, model.day)
                readonly property bool equalsCurrentDate: model.day === _column._markedDay
                                                          && model.month === _column._markedMonth
                                                          && model.year === _column._markedYear
                readonly property bool isAvailable: DateUtils.isBetweenMs(dayDate.getTime(), _column._minimumMs,
                                                                          _column._maximumMs)
                readonly property real circleSize: Math.min(width, height)

                width: _calendarView.width / 7 - 2
                height: _calendarView.height / 7
                text: model.day
                font.pixelSize: DpiSettings.fontScaling(14)
                font.bold: false
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: !isAvailable ? Theme.colorTextDisable
                     : model.month === _monthGrid.month || equalsCurrentDate ? Theme.colorTextPrimary
                     : Theme.colorTextSecondary

                background: Item {
                    Rectangle {
                        anchors.centerIn: parent
                        width: _monthDelegate.circleSize
                        height: _monthDelegate.circleSize
                        radius: width / 2
                        color: _monthDelegate.equalsCurrentDate ? Theme.colorBrand : "transparent"
                        border.width: DpiSettings.scaling(1)
                        border.color: _dayArea.enabled && _dayArea.containsMouse ? Theme.colorBrand
                                                                                 : "transparent"
                    }
                }

                MouseArea {
                    id: _dayArea
                    anchors.centerIn: parent
                    width: _monthDelegate.circleSize
                    height: _monthDelegate.circleSize
                    hoverEnabled: true
                    enabled: _monthDelegate.isAvailable
                    cursorShape: _monthDelegate.isAvailable ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: _column.dayClicked(_monthDelegate.dayDate)
                }
            }
        }
    }
}
