import QtQuick
import QtQuick.Controls.Basic

Rectangle {
    id: _root

    property var tableColumns: []
    property var tableData: []

    // Qt 6.5 and later drag rows and columns themselves; before that the cells carry handles
    // and the sizes dragged so far feed the views' size providers.
    readonly property bool _builtInResizing: "resizableRows" in _table
    readonly property real _minimumCellSize: DpiSettings.scaling(10)
    property var _columnWidths: ({})
    property var _rowHeights: ({})
    property Component _popupComponent: null
    readonly property real _cellWidth: DpiSettings.scaling(150)
    readonly property real _cellHeight: DpiSettings.scaling(45)
    readonly property real _handleSize: DpiSettings.scaling(6)
    readonly property real _cellFontSize: DpiSettings.scaling(14)
    // The cells' font is a label's, so it follows the font the host gives its window.
    readonly property font _cellFont: _cellFontSource.font
    // At least this much of a cell's text is laid out: characters of a line, and lines.
    readonly property int _cellColumns: 200
    readonly property int _cellRows: 10

    function _setRowHeight(row, height) {
        _rowHeights[row] = height
        _table.forceLayout()
    }

    function _setColumnWidth(column, width) {
        _columnWidths[column] = width
        _table.forceLayout()
    }

    // Reads more of a model that fetches on demand (a query model) while its end is near.
    function _fetchMore() {
        const model = tableData
        if (model && typeof model.canFetchMore === "function" && model.canFetchMore(model.index(-1, -1)))
            model.fetchMore(model.index(-1, -1))
    }

    function _fetchMoreNearEnd() {
        if (_fetchTimer && _table.rows > 0 && _table.contentY + 2 * _table.height >= _table.contentHeight)
            _fetchTimer.start()
    }

    function moveToFirst() {
        _table.contentY = 0
    }

    // JSON (any value, white space around it allowed) is shown highlighted, anything else as it is.
    // A whole number beyond a double's precision keeps its own digits.
    function _popupContent(text) {
        try {
            const value = JSON.parse(text)
            const exact = Number.isInteger(value) && !Number.isSafeInteger(value) && /^\s*-?\d+\s*$/.test(text)
            return { text: UiUtils.syntaxHighlight(exact ? text.trim() : value, Theme.isDark), textFormat: Text.RichText }
        } catch (error) {
            return { text: text, textFormat: Text.PlainText }
        }
    }

    // The popup and its effects are loaded with the first double-click, not with the view.
    function _createPopup(cell, text) {
        if (!_popupComponent)
            _popupComponent = Qt.createComponent("internal/TableCellPopup.qml")
        return _popupComponent.createObject(cell, _popupContent(text))
    }

    // A cell shows its text centred both ways and cut at its edges, so of a long text only the
    // middle lines and the middle of each long line can show: the rest is left out, keeping the
    // middle where it is. Short texts are shown whole.
    function _cellText(text, width, height) {
        const columns = Math.max(_cellColumns, Math.ceil(width / 2))
        if (text.length <= columns)
            return text
        const rows = Math.max(_cellRows, Math.ceil(height / _cellFontSize) + 2)
        let lines = text.split("\n")
        if (lines.length > rows) {
            const cut = Math.floor((lines.length - rows) / 2)
            lines = lines.slice(cut, lines.length - cut)
        }
        return lines.map(line => {
            const cut = Math.floor((line.length - columns) / 2)
            return cut > 0 ? line.substring(cut, line.length - cut) : line
        }).join("\n")
    }

    color: Theme.colorBackgroundBasic

    // Fetching waits for the view's layout pass to end.
    readonly property Timer _fetchTimer: Timer {
        interval: 0
        onTriggered: _root._fetchMore()
    }

    // A negative size makes the view take the cells' implicit size.
    Component.onCompleted: {
        if (_builtInResizing) {
            _table["resizableRows"] = true
            _header["resizableColumns"] = true
        } else {
            _table.rowHeightProvider = row => _rowHeights[row] !== undefined ? _rowHeights[row] : -1
            _table.columnWidthProvider = column => _columnWidths[column] !== undefined ? _columnWidths[column] : -1
        }
    }

    onTableDataChanged: {
        _rowHeights = {}
        _columnWidths = {}
    }

    // Drag handle along one edge of a cell; reports the size the edge is dragged to.
    component EdgeHandle: MouseArea {
        id: _handle

        property real startSize
        property real startPosition
        required property bool vertical

        signal resized(real size)

        function scenePosition(mouse) {
            const point = mapToItem(null, mouse.x, mouse.y)
            return vertical ? point.y : point.x
        }

        enabled: !_root._builtInResizing
        preventStealing: true
        cursorShape: vertical ? Qt.SplitVCursor : Qt.SplitHCursor
        onPressed: mouse => {
            startSize = vertical ? parent.height : parent.width
            startPosition = scenePosition(mouse)
        }
        onPositionChanged: mouse => {
            if (pressed)
                resized(Math.max(_root._minimumCellSize, startSize + scenePosition(mouse) - startPosition))
        }
    }

    HorizontalHeaderView {
        id: _header
        objectName: "dbtabledataview.header"

        x: 0
        y: 0
        clip: true
        model: _root.tableColumns
        syncView: _table

        delegate: Rectangle {
            id: _headerCell

            required property var modelData
            // The titles are a list: the entry's index is its column.
            required property int index

            implicitWidth: _root._cellWidth
            implicitHeight: _root._cellHeight
            color: Theme.colorBackgroundBasic
            border.width: 1
            border.color: Theme.colorStrokeDark

            Label {
                anchors.fill: parent
                text: _headerCell.modelData === undefined || _headerCell.modelData === null
                      ? "" : String(_headerCell.modelData)
                textFormat: Text.PlainText
                color: Theme.colorTextPrimary
                font.bold: true
                font.pixelSize: DpiSettings.scaling(16)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                // Cut at the cell's edges; a clip only where the text needs it keeps the cells
                // drawn together.
                clip: contentWidth > width || contentHeight > height
            }

            EdgeHandle {
                objectName: "dbtabledataview.column_handle"
                vertical: false
                x: _headerCell.width - width
                width: _root._handleSize
                height: _headerCell.height
                onResized: size => _root._setColumnWidth(_headerCell.index, size)
            }
        }
    }

    TableView {
        id: _table
        objectName: "dbtabledataview.table"

        x: 0
        y: DpiSettings.scaling(50)
        width: _root.width
        height: _root.height
        clip: true
        rowSpacing: 0
        columnSpacing: 0
        model: _root.tableData

        onContentYChanged: _root._fetchMoreNearEnd()
        onContentHeightChanged: _root._fetchMoreNearEnd()

        // One mouse area under all cells (it is made before them), rather than one in each: a
        // double-click opens the popup of the cell under it.
        MouseArea {
            objectName: "dbtabledataview.cell_area"
            width: _table.contentWidth
            height: _table.contentHeight
            cursorShape: Qt.PointingHandCursor
            onDoubleClicked: mouse => {
                const cell = _table.contentItem.childAt(mouse.x, mouse.y)
                if (cell && cell.showPopup)
                    cell.showPopup()
            }
        }

        delegate: Rectangle {
            id: _cell

            // Typed as text, so that the model's own value is converted: a var would pass 64-bit
            // integers through a double.
            required property string display
            required property int row
            property Popup openPopup: null

            function showPopup() {
                openPopup = _root._createPopup(_cell, display)
                openPopup.open()
            }

            implicitWidth: _root._cellWidth
            implicitHeight: _root._cellHeight
            color: "transparent"
            border.width: 1
            border.color: Theme.colorStrokeDark

            TableView.onPooled: {
                if (openPopup)
                    openPopup.close()
            }

            Text {
                id: _cellLabel
                anchors.fill: parent
                text: _root._cellText(_cell.display, _cell.width, _cell.height)
                textFormat: Text.PlainText
                color: Theme.colorTextPrimary
                font: _root._cellFont
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                leftPadding: 2
                rightPadding: 2
                wrapMode: Text.NoWrap
                elide: Text.ElideNone
                // Cut at the cell's edges; a clip only where the text needs it keeps the cells
                // drawn together.
                clip: contentWidth > width || contentHeight > height
            }

            EdgeHandle {
                objectName: "dbtabledataview.row_handle"
                vertical: true
                y: _cell.height - height
                width: _cell.width
                height: _root._handleSize
                onResized: size => _root._setRowHeight(_cell.row, size)
            }
        }
    }

    Label {
        id: _cellFontSource
        visible: false
        font.weight: Font.Normal
        font.pixelSize: _root._cellFontSize
    }
}
