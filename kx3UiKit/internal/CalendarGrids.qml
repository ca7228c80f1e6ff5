import QtQuick
import QtQuick.Controls.Basic
import kx3UiKit
import "DateUtils.js" as DateUtils

// The grids of a month calendar, one shown at a time: the days of a month page, the months of a
// year and the year pages. The calendar holding it owns the dates; a day, month or year chosen
// here comes back to it by a signal. Page 0 is the month of minimumDate.
Loader {
    id: _loader

    property string currentGrid: "days"
    property int currentIndex: 0
    property date currentDate
    property date maximumDate
    property date minimumDate
    // The day drawn filled.
    property date markedDate

    readonly property real minimumMs: DateUtils.msOf(minimumDate)
    readonly property real maximumMs: DateUtils.msOf(maximumDate)
    // Counted from the dates: CalendarModel.count of Qt 6.4 misses a month for some ranges.
    readonly property int monthCount: DateUtils.monthCount(minimumDate, maximumDate)
    readonly property int markedDay: DateUtils.dayOf(markedDate)
    readonly property int markedMonth: DateUtils.monthOf(markedDate)
    readonly property int markedYear: DateUtils.yearOf(markedDate)
    readonly property var monthNames: [qsTr("Янв"), qsTr("Фев"), qsTr("Мар"), qsTr("Апр"), qsTr("Май"),
        qsTr("Июн"), qsTr("Июл"), qsTr("Авг"), qsTr("Сен"), qsTr("Окт"), qsTr("Ноя"), qsTr("Дек")]

    readonly property string _backIcon: Theme.isDark ? "qrc:/kx3uikit/icons/arrow-back-white.svg"
                                                      : "qrc:/kx3uikit/icons/arrow-back-gray.svg"
    readonly property string _forwardIcon: Theme.isDark ? "qrc:/kx3uikit/icons/arrow-forward-white.svg"
                                                         : "qrc:/kx3uikit/icons/arrow-forward-gray.svg"

    // A day cell was clicked: its day at local midnight.
    signal dayClicked(var date)
    // The user chose another month or year for currentDate in the months or years grid.
    signal browsed(var date)
    signal nextMonth
    signal prevMonth

    function isAvailableMs(ms) {
        return ms > minimumMs && ms < maximumMs
    }

    function openPage(date) {
        currentIndex = DateUtils.monthIndex(minimumDate, date)
    }

    function monthAt(index) {
        return DateUtils.monthAt(minimumDate, index)
    }

    function yearAt(index) {
        return DateUtils.yearAt(minimumDate, index)
    }

    function pageTitle(index) {
        if (!DateUtils.isValid(minimumDate))
            return ""
        return UiUtils.getMonthName(monthAt(index)) + " " + yearAt(index)
    }

    function calculateYearModel(minDate, maxDate) {
        const pages = []
        if (!DateUtils.isValid(minDate) || !DateUtils.isValid(maxDate))
            return pages
        const first = minDate.getFullYear()
        const last = maxDate.getFullYear()
        for (let i = first; i <= last; i += 12) {
            const end = Math.min(i + 11, last)
            const years = []
            for (let year = i; year <= end; ++year)
                years.push(year)
            const text = i === last ? qsTr("%1").arg(last) : qsTr("%1-%2").arg(i).arg(end)
            pages.push({ "text": text, "model": years })
        }
        return pages
    }

    function stepYear(step) {
        if (!DateUtils.isValid(currentDate))
            return
        const year = currentDate.getFullYear() + step
        if (step < 0 ? year >= DateUtils.yearOf(minimumDate) : year <= DateUtils.yearOf(maximumDate))
            browsed(DateUtils.withYear(currentDate, year))
    }

    function chooseMonth(month) {
        if (DateUtils.isValid(currentDate))
            browsed(DateUtils.withMonth(currentDate, month))
        currentGrid = "days"
    }

    function chooseYear(year) {
        if (DateUtils.isValid(currentDate))
            browsed(DateUtils.withYear(currentDate, year))
        currentGrid = "months"
    }

    sourceComponent: currentGrid === "days" ? _daysGridComponent
                   : currentGrid === "months" ? _monthGridComponent
                   : currentGrid === "years" ? _yaerGridComponent : null

    // Back button, title and forward button across the top of each grid.
    component Header: Row {
        id: _header

        property alias title: _title.text
        property bool titleClickable: true
        property alias backSource: _back.source
        property alias forwardSource: _forward.source
        property alias forwardRotation: _forward.rotation

        signal backClicked
        signal forwardClicked
        signal titleClicked

        width: parent ? parent.width : 0
        height: DpiSettings.scaling(64)
        topPadding: DpiSettings.scaling(16)
        spacing: (width - DpiSettings.scaling(64 + 96)) / 2

        ImageButton {
            id: _back
            objectName: "calendar.back_button"
            size: "xs"
            type: "primary"
            source: ""
            onClicked: _header.backClicked()
        }

        Label {
            id: _title
            objectName: "calendar.title"
            width: DpiSettings.scaling(96)
            height: DpiSettings.scaling(40)
            color: Theme.colorTextPrimary
            font.bold: true
            font.pixelSize: DpiSettings.fontScaling(16)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            elide: Text.ElideNone

            MouseArea {
                anchors.fill: parent
                enabled: _header.titleClickable
                cursorShape: Qt.PointingHandCursor
                onClicked: _header.titleClicked()
            }
        }

        ImageButton {
            id: _forward
            objectName: "calendar.forward_button"
            size: "xs"
            type: "primary"
            source: ""
            onClicked: _header.forwardClicked()
        }
    }

    Component {
        id: _daysGridComponent

        Column {
            id: _column

            Header {
                title: _loader.pageTitle(_loader.currentIndex)
                backSource: _loader._backIcon
                forwardSource: _loader._backIcon
                forwardRotation: 180
                onBackClicked: {
                    if (_loader.currentIndex !== 0)
                        _loader.currentIndex -= 1
                }
                onForwardClicked: {
                    if (_loader.currentIndex < _loader.monthCount - 1)
                        _loader.currentIndex += 1
                }
                onTitleClicked: _loader.currentGrid = "months"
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
                model: width > 0 ? _loader.monthCount : 0
                currentIndex: _loader.currentIndex

                function restorePage() {
                    currentIndex = Qt.binding(() => _loader.currentIndex)
                }

                Timer {
                    id: _restoreTimer
                    interval: 0
                    onTriggered: _calendarView.restorePage()
                }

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
                    _loader.currentIndex = currentIndex
                    if (currentIndex < prevIndex)
                        _loader.prevMonth()
                    else if (currentIndex > prevIndex)
                        _loader.nextMonth()
                    prevIndex = currentIndex
                }
                Component.onCompleted: {
                    prevIndex = currentIndex
                    pageCount = count
                }

                delegate: MonthGrid {
                    id: _monthGrid

                    required property int index

                    width: _calendarView.width
                    height: _calendarView.height
                    month: _loader.monthAt(index)
                    year: _loader.yearAt(index)
                    spacing: DpiSettings.scaling(2)

                    delegate: Label {
                        id: _monthDelegate

                        required property var model

                        // Local midnight of the cell's day: the model's date is UTC midnight on Qt 6.4.
                        readonly property date dayDate: DateUtils.dayStart(model.year, model.month, model.day)
                        readonly property bool equalsCurrentDate: model.day === _loader.markedDay
                                                                  && model.month === _loader.markedMonth
                                                                  && model.year === _loader.markedYear
                        readonly property bool isAvailable: _loader.isAvailableMs(dayDate.getTime())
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
                            onClicked: _loader.dayClicked(_monthDelegate.dayDate)
                        }
                    }
                }
            }
        }
    }

    Component {
        id: _monthGridComponent

        Column {
            id: _column

            Header {
                id: _row
                title: DateUtils.isValid(_loader.currentDate) ? String(_loader.currentDate.getFullYear()) : ""
                backSource: _loader._backIcon
                forwardSource: _loader._forwardIcon
                onBackClicked: _loader.stepYear(-1)
                onForwardClicked: _loader.stepYear(1)
                onTitleClicked: _loader.currentGrid = "years"
            }

            Grid {
                id: _grid

                property int currentIndex: DateUtils.isValid(_loader.currentDate) ? _loader.currentDate.getMonth() : -1

                width: _column.width
                height: _column.height - y
                columns: 3
                rows: 4

                Repeater {
                    model: _loader.monthNames

                    delegate: Label {
                        id: _monthCell

                        required property int index
                        required property string modelData
                        readonly property bool isCurrent: index === _grid.currentIndex

                        width: _grid.width / 3
                        height: _grid.height / 4
                        text: modelData
                        color: Theme.colorTextPrimary
                        font.pixelSize: DpiSettings.fontScaling(14)
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter

                        background: Item {
                            Rectangle {
                                y: _monthCell.height / 2 - DpiSettings.scaling(18)
                                width: _monthCell.width
                                height: DpiSettings.scaling(36)
                                radius: DpiSettings.scaling(24)
                                color: Theme.colorBrand
                                visible: _monthCell.isCurrent
                            }
                        }

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: _loader.chooseMonth(_monthCell.index)
                        }
                    }
                }
            }
        }
    }

    Component {
        id: _yaerGridComponent

        Column {
            id: _column

            readonly property var yearModel: _loader.calculateYearModel(_loader.minimumDate, _loader.maximumDate)

            Header {
                id: _row
                title: _view.currentIndex >= 0 && _view.currentIndex < _column.yearModel.length
                       ? _column.yearModel[_view.currentIndex].text : ""
                titleClickable: false
                backSource: _loader._backIcon
                forwardSource: _loader._forwardIcon
                onBackClicked: {
                    if (_view.currentIndex - 1 >= 0) {
                        _view.userMoved = true
                        _view.currentIndex -= 1
                    }
                }
                onForwardClicked: {
                    if (_view.currentIndex + 1 < _column.yearModel.length) {
                        _view.userMoved = true
                        _view.currentIndex += 1
                    }
                }
            }

            ListView {
                id: _view

                property bool userMoved: false

                objectName: "calendar.year_list"
                width: _column.width
                height: _column.height - y
                orientation: ListView.Horizontal
                snapMode: ListView.SnapOneItem
                highlightRangeMode: ListView.StrictlyEnforceRange
                clip: true
                model: width > 0 ? _column.yearModel : []
                currentIndex: _column.yearModel.length - 1

                // A new model puts a list back on its first page; stay on the latest years.
                onModelChanged: {
                    if (!userMoved)
                        currentIndex = Qt.binding(() => _column.yearModel.length - 1)
                }

                delegate: Grid {
                    id: _grid

                    required property var modelData

                    width: _view.width
                    height: _view.height
                    columns: 3
                    rows: 4

                    Repeater {
                        model: _grid.modelData.model

                        delegate: Label {
                            id: _yearCell

                            required property int modelData
                            readonly property bool isCurrent: DateUtils.isValid(_loader.currentDate)
                                                              && modelData === _loader.currentDate.getFullYear()

                            width: _grid.width / 3
                            height: _grid.height / 4
                            text: modelData
                            color: Theme.colorTextPrimary
                            font.pixelSize: DpiSettings.fontScaling(14)
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter

                            background: Item {
                                Rectangle {
                                    y: _yearCell.height / 2 - DpiSettings.scaling(18)
                                    width: _yearCell.width
                                    height: DpiSettings.scaling(36)
                                    radius: DpiSettings.scaling(28)
                                    color: Theme.colorBrand
                                    visible: _yearCell.isCurrent
                                }
                            }

                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: _loader.chooseYear(_yearCell.modelData)
                            }
                        }
                    }
                }
            }
        }
    }
}
