import QtQuick
import kx3UiKit
import "DateUtils.js" as DateUtils

// The twelve months of currentDate's year, the year stepped by the arrows within the bounds' years.
Column {
    id: _column

    property date currentDate
    property date maximumDate
    property date minimumDate

    readonly property var _monthNames: [qsTr("Янв"), qsTr("Фев"), qsTr("Мар"), qsTr("Апр"), qsTr("Май"),
        qsTr("Июн"), qsTr("Июл"), qsTr("Авг"), qsTr("Сен"), qsTr("Окт"), qsTr("Ноя"), qsTr("Дек")]

    // currentDate in another year, stepped to by an arrow.
    signal yearStepped(date date)
    signal monthClicked(int month)
    signal titleClicked

    function _stepYear(step) {
        if (!DateUtils.isValid(currentDate))
            return
        const year = currentDate.getFullYear() + step
        if (step < 0 ? year >= DateUtils.yearOf(minimumDate) : year <= DateUtils.yearOf(maximumDate))
            yearStepped(DateUtils.withYear(currentDate, year))
    }

    CalendarHeader {
        id: _row
        title: DateUtils.isValid(_column.currentDate) ? String(_column.currentDate.getFullYear()) : ""
        onBackClicked: _column._stepYear(-1)
        onForwardClicked: _column._stepYear(1)
        onTitleClicked: _column.titleClicked()
    }

    Grid {
        id: _grid

        property int currentIndex: DateUtils.isValid(_column.currentDate) ? _column.currentDate.getMonth() : -1

        width: _column.width
        height: _column.height - y
        columns: 3
        rows: 4

        Repeater {
            model: _column._monthNames

            delegate: CalendarCell {
                required property int index
                required property string modelData

                width: _grid.width / 3
                height: _grid.height / 4
                text: modelData
                isCurrent: index === _grid.currentIndex
                pillRadius: DpiSettings.scaling(24)
                onChosen: _column.monthClicked(index)
            }
        }
    }
}
