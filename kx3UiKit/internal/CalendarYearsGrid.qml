import QtQuick
import kx3UiKit
import "DateUtils.js" as DateUtils

// Pages of twelve years between the bounds' years, opened on the latest page.
Column {
    id: _column

    property date currentDate
    property date maximumDate
    property date minimumDate

    readonly property var yearModel: calculateYearModel(minimumDate, maximumDate)

    signal yearClicked(int year)

    // Pages of up to twelve years, oldest first: { "text": title, "model": [years] }.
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

    function _step(step) {
        const index = _view.currentIndex + step
        if (index >= 0 && index < yearModel.length) {
            _view.userMoved = true
            _view.currentIndex = index
        }
    }

    CalendarHeader {
        id: _row
        title: _view.currentIndex >= 0 && _view.currentIndex < _column.yearModel.length
               ? _column.yearModel[_view.currentIndex].text : ""
        titleClickable: false
        onBackClicked: _column._step(-1)
        onForwardClicked: _column._step(1)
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

                delegate: CalendarCell {
                    required property int modelData

                    width: _grid.width / 3
                    height: _grid.height / 4
                    text: modelData
                    isCurrent: DateUtils.isValid(_column.currentDate)
                               && modelData === _column.currentDate.getFullYear()
                    pillRadius: DpiSettings.scaling(28)
                    onChosen: _column.yearClicked(modelData)
                }
            }
        }
    }
}
