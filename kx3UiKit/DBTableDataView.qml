import QtQuick
import QtQuick.Controls.Basic

Rectangle {
    id: _root

    property var tableColumns: []
    property var tableData: []

    // Qt 6.5 and later drag rows and columns themselves; before that the header cells carry
    // handles, the table's mouse area drags rows by their bottom edge, and the sizes dragged so
    // far feed the views' size providers.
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

    // A size provider of the grid's views: every row or column as large as the table's content.
    function _sizeProvider(size) {
        return () => size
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

    // Drag handle along the right edge of a header cell; reports the width the edge is dragged to.
    component ColumnHandle: MouseArea {
        property real startSize
        property real startPosition

        signal resized(real size)

        function sceneX(mouse) {
            return mapToItem(null, mouse.x, mouse.y).x
        }

        enabled: !_root._builtInResizing
        preventStealing: true
        cursorShape: Qt.SplitHCursor
        onPressed: mouse => {
            startSize = parent.width
            startPosition = sceneX(mouse)
        }
        onPositionChanged: mouse => {
            if (pressed)
                resized(Math.max(_root._minimumCellSize, startSize + sceneX(mouse) - startPosition))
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

            ColumnHandle {
                objectName: "dbtabledataview.column_handle"
                x: _headerCell.width - width
                width: _root._handleSize
                height: _headerCell.height
                onResized: size => _root._setColumnWidth(_headerCell.index, size)
            }
        }
    }

    // The grid is drawn under the cells by two views that follow the table: a frame of one pixel
    // round each row and round each column, which together frame every cell.
    Item {
        x: _table.x
        y: _table.y
        width: _table.width
        height: _table.height
        clip: true

        VerticalHeaderView {
            id: _rowLines

            anchors.fill: parent
            interactive: false
            syncView: _table
            model: Math.max(0, _table.rows)
            contentX: _table.contentX
            // A new provider for each width lays the frames out again.
            columnWidthProvider: _root._sizeProvider(_table.contentWidth)
            delegate: _gridFrame
        }

        HorizontalHeaderView {
            id: _columnLines

            anchors.fill: parent
            interactive: false
            syncView: _table
            model: Math.max(0, _table.columns)
            contentY: _table.contentY
            rowHeightProvider: _root._sizeProvider(_table.contentHeight)
            delegate: _gridFrame
        }
    }

    Component {
        id: _gridFrame

        Rectangle {
            implicitWidth: _root._cellWidth
            implicitHeight: _root._cellHeight
            color: "transparent"
            border.width: 1
            border.color: Theme.colorStrokeDark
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
        // double-click opens the popup of the cell under it, and a drag that starts on the
        // bottom edge of a cell sets the height of that cell's row.
        MouseArea {
            id: _cellArea
            objectName: "dbtabledataview.cell_area"

            // The row whose edge is dragged, -1 while none is.
            property int resizedRow: -1
            property real startSize
            property real startPosition
            property bool overRowEdge: false

            function cellAt(x, y) {
                const item = _table.contentItem.childAt(x, y)
                return item && "showPopup" in item ? item : null
            }

            // The cell whose bottom edge is under the point, within the handle's size.
            function rowEdgeCellAt(x, y) {
                const cell = _root._builtInResizing ? null : cellAt(x, y)
                return cell && y >= cell.y + cell.height - _root._handleSize ? cell : null
            }

            function sceneY(mouse) {
                return mapToItem(null, mouse.x, mouse.y).y
            }

            width: _table.contentWidth
            height: _table.contentHeight
            hoverEnabled: !_root._builtInResizing
            preventStealing: resizedRow >= 0
            cursorShape: overRowEdge || resizedRow >= 0 ? Qt.SplitVCursor : Qt.PointingHandCursor
            onPressed: mouse => {
                const cell = rowEdgeCellAt(mouse.x, mouse.y)
                if (!cell)
                    return
                startSize = cell.height
                startPosition = sceneY(mouse)
                resizedRow = cell.row
            }
            onPositionChanged: mouse => {
                if (resizedRow >= 0)
                    _root._setRowHeight(resizedRow, Math.max(_root._minimumCellSize, startSize + sceneY(mouse) - startPosition))
                else if (!pressed)
                    overRowEdge = rowEdgeCellAt(mouse.x, mouse.y) !== null
            }
            onReleased: resizedRow = -1
            onCanceled: resizedRow = -1
            onExited: overRowEdge = false
            onDoubleClicked: mouse => {
                const cell = cellAt(mouse.x, mouse.y)
                if (cell && !rowEdgeCellAt(mouse.x, mouse.y))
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

            TableView.onPooled: {
                if (openPopup)
                    openPopup.close()
            }

            Text {
                id: _cellLabel
                anchors.fill: parent
                // The common short text goes without a call.
                text: _cell.display.length <= _root._cellColumns ? _cell.display
                                                                  : _root._cellText(_cell.display, _cell.width, _cell.height)
                textFormat: Text.PlainText
                color: Theme.colorTextPrimary
                font: _root._cellFont
                // Centred without padding: a padding beside a centred text would have every
                // text laid out twice, for the same place.
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.NoWrap
                elide: Text.ElideNone
                // Cut at the cell's edges; a clip only where the text needs it keeps the cells
                // drawn together.
                clip: contentWidth > width || contentHeight > height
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
