import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 900
    height: 700

    Component {
        id: _viewComponent
        DBTableDataView {
            x: 10
            y: 10
            width: 700
            height: 500
        }
    }

    TestCase {
        name: "DBTableDataView"
        when: windowShown

        property var view: null

        function initTestCase() {
            DpiSettings.parentWidth = 1280
            verify(sqlFixture.createTable("items", 300))
        }

        function init() {
            view = createTemporaryObject(_viewComponent, _root)
            verify(view)
        }

        function cleanup() {
            Theme.theme = "dark"
        }

        function table() {
            return findChild(view, "dbtabledataview.table")
        }

        function header() {
            return findChild(view, "dbtabledataview.header")
        }

        function cell(column, row) {
            return table().itemAtCell(Qt.point(column, row))
        }

        function cellText(column, row) {
            const item = cell(column, row)
            return item ? item.children[0].text : undefined
        }

        function bind(sql) {
            const model = sqlFixture.queryModel(sql)
            view.tableColumns = sqlFixture.columnNames(model)
            view.tableData = model
            waitForRendering(view)
            return model
        }

        // Shows the given texts in one column and opens the popup of the cell in row `row`.
        function openPopupOf(values, row) {
            const name = sqlFixture.createTextTable(values)
            verify(name !== "")
            bind("SELECT value FROM " + name + " ORDER BY pos")
            tryVerify(() => cell(0, row) !== null)
            mouseDoubleClickSequence(cell(0, row), 20, 20)
            const popup = cell(0, row).openPopup
            verify(popup, "the popup opens")
            tryCompare(popup, "opened", true)
            return findChild(popup.contentItem, "dbtabledataview.popup_label")
        }

        // A drag in steps, in window coordinates: the handle moves with the edge it drags.
        function drag(item, x, y, dx, dy) {
            const p = item.mapToItem(_root, x, y)
            mousePress(_root, p.x, p.y)
            for (let i = 1; i <= 5; ++i)
                mouseMove(_root, p.x + dx * i / 5, p.y + dy * i / 5)
            mouseRelease(_root, p.x + dx, p.y + dy)
        }

        function test_defaultsShowNothing() {
            waitForRendering(view)
            compare(table().rows, 0)
            compare(header().columns, 0)
            compare(cell(0, 0), null)
            verify(Qt.colorEqual(view.color, Theme.colorBackgroundBasic))
        }

        function test_headerAndCells() {
            bind("SELECT id, title, amount FROM items ORDER BY id")
            compare(header().x, 0)
            compare(header().y, 0)
            compare(table().y, 50)
            compare(table().height, view.height, "as high as the view")
            const titles = [0, 1, 2].map(c => header().itemAtCell(Qt.point(c, 0)).children[0].text)
            compare(titles, ["id", "title", "amount"])
            compare(cellText(0, 0), "1")
            compare(cellText(1, 2), "row 3")
            compare(cellText(2, 1), "0.5")
            const first = cell(0, 0)
            compare(first.width, 150)
            compare(first.height, 45)
            verifyFramed(first)
            compare(header().itemAtCell(Qt.point(1, 0)).width, cell(1, 0).width)
        }

        // What the view shows round a cell: a line of one pixel in the stroke colour along each of
        // its edges, with the background just inside them (the view's, where the cell is over it;
        // the table reaches below the view).
        function verifyFramed(item) {
            const image = grabImage(_root)
            const p = item.mapToItem(_root, 0, 0)
            const left = Math.round(p.x)
            const top = Math.round(p.y)
            const right = left + item.width - 1
            const bottom = top + item.height - 1
            const middleX = left + Math.floor(item.width / 2)
            const middleY = top + Math.floor(item.height / 2)
            const edges = [[middleX, top], [middleX, bottom], [left, middleY], [right, middleY],
                           [left, top], [right, bottom]]
            for (const [x, y] of edges)
                verify(Qt.colorEqual(image.pixel(x, y), Theme.colorStrokeDark), "edge pixel " + x + "," + y + ": " + image.pixel(x, y))
            const viewBottom = view.mapToItem(_root, 0, view.height).y
            for (const [x, y] of [[left + 1, top + 1], [right - 1, bottom - 1], [left + 1, middleY], [middleX, bottom - 1]]) {
                const background = y < viewBottom ? view.color : _root.Window.window.color
                verify(Qt.colorEqual(image.pixel(x, y), background), "inner pixel " + x + "," + y + ": " + image.pixel(x, y))
            }
        }

        // Every cell is framed, wherever the table stands and whatever size its rows and columns
        // were dragged to.
        function test_cellFrames_data() {
            return [
                { tag: "inner cell", column: 1, row: 1 },
                { tag: "scrolled", column: 2, row: 101, contentY: 45 * 100 + 20, contentX: 70 },
                { tag: "resized row and column", column: 1, row: 0, rowHeight: 75, columnWidth: 200 },
                { tag: "last row", column: 0, row: 299, end: true },
                { tag: "light", column: 1, row: 1, theme: "light" }
            ]
        }

        function test_cellFrames(data) {
            if (data.theme)
                Theme.theme = data.theme
            bind("SELECT * FROM items ORDER BY id")
            if (data.rowHeight)
                drag(cell(0, data.row), 20, 42, 0, data.rowHeight - 45)
            if (data.columnWidth)
                drag(findChild(header().itemAtCell(Qt.point(data.column, 0)), "dbtabledataview.column_handle"), 3, 20, data.columnWidth - 150, 0)
            if (data.contentY !== undefined) {
                table().contentY = data.contentY
                table().contentX = data.contentX
            }
            if (data.end)
                table().contentY = table().contentHeight - table().height
            waitForRendering(view)
            tryVerify(() => cell(data.column, data.row) !== null)
            const target = cell(data.column, data.row)
            if (data.rowHeight)
                tryCompare(target, "height", data.rowHeight)
            if (data.columnWidth)
                tryCompare(target, "width", data.columnWidth)
            waitForRendering(view)
            verifyFramed(target)
        }

        function test_cellsArePlainText() {
            const name = sqlFixture.createTextTable(["<b>bold</b>", "a & b"])
            verify(name !== "")
            bind("SELECT value FROM " + name + " ORDER BY pos")
            const label = cell(0, 0).children[0]
            compare(label.textFormat, Text.PlainText)
            compare(label.text, "<b>bold</b>")
            compare(label.font.pixelSize, 14)
            compare(label.wrapMode, Text.NoWrap)
        }

        // A text that does not fit is cut at the cell's edges; one that fits needs no clip.
        function test_cellCut_data() {
            return [
                { tag: "wider than the cell", value: "a very long value that is much wider than one cell", cut: true },
                { tag: "taller than the cell", value: "1\n2\n3\n4", cut: true },
                { tag: "fits", value: "short", cut: false }
            ]
        }

        function test_cellCut(data) {
            const name = sqlFixture.createTextTable([data.value])
            verify(name !== "")
            bind("SELECT value FROM " + name)
            const label = cell(0, 0).children[0]
            compare(label.text, data.value)
            compare(label.clip, data.cut)
            compare(label.width, 150)
            compare(label.height, 45)
        }

        function test_popupContent_data() {
            return [
                { tag: "number", value: "42", json: true, shows: "42" },
                { tag: "leading zero", value: "007", json: false },
                { tag: "comma", value: "1,5", json: false },
                { tag: "null", value: "null", json: true, shows: "null" },
                { tag: "true", value: "true", json: true, shows: "true" },
                { tag: "string", value: "\"a<b & \\\"c\\\"\"", json: true, shows: "a<b & \"c\"" },
                { tag: "object", value: "{\"name\": \"<i>x</i>\", \"n\": 1.50}", json: true, shows: "{ \"name\": \"<i>x</i>\", \"n\": 1.5 }" },
                { tag: "spaces around", value: "  [1, 2]  ", json: true, shows: "[ 1, 2 ]" },
                { tag: "markup, not JSON", value: "<b>bold</b> text", json: false },
                { tag: "empty", value: "", json: false }
            ]
        }

        function test_popupContent(data) {
            const label = openPopupOf([data.value], 0)
            if (data.json) {
                compare(label.textFormat, Text.RichText)
                compare(label.text, UiUtils.syntaxHighlight(JSON.parse(data.value), Theme.isDark))
                // What the reader sees: every character of the value as itself.
                const shown = label.text.replace(/<[^>]*>/g, "").replace(/&lt;/g, "<").replace(/&gt;/g, ">")
                                  .replace(/&quot;/g, "\"").replace(/&amp;/g, "&").replace(/\s+/g, " ")
                compare(shown.trim(), data.shows)
            } else {
                compare(label.textFormat, Text.PlainText)
                compare(label.text, data.value)
            }
        }

        function test_popupColoursFollowTheme() {
            Theme.theme = "light"
            const label = openPopupOf(["42"], 0)
            compare(label.text, UiUtils.syntaxHighlight(42, false))
            verify(label.text !== UiUtils.syntaxHighlight(42, true), "the palettes differ")
        }

        function test_longJsonCutUncoloured() {
            let values = []
            for (let i = 0; i < 600; ++i)
                values.push("<&>" + i)
            const json = JSON.stringify(values)
            const label = openPopupOf([json], 0)
            const serialised = JSON.stringify(values, undefined, 2)
            verify(serialised.length > 4096)
            const expected = serialised.substring(0, 4096).replace(/&/g, "&amp;").replace(/</g, "&lt;")
                                       .replace(/>/g, "&gt;")
            compare(label.text, expected)
            verify(label.text.indexOf("<span") < 0)
        }

        function test_popupGeometry_data() {
            return [
                { tag: "short", value: "short", height: 0 },
                { tag: "tall", value: "word ".repeat(2000), height: 350 }
            ]
        }

        function test_popupGeometry(data) {
            const label = openPopupOf([data.value], 0)
            const popup = cell(0, 0).openPopup
            const flick = popup.contentItem
            compare(label.width, 350)
            compare(flick.width, 350)
            compare(popup.width, 366)
            verify(popup.height <= 366)
            compare(popup.height, flick.height + 16)
            compare(popup.x, 0, "opens at the cell's top-left corner")
            compare(popup.y, 0)
            if (data.height > 0) {
                compare(flick.height, 350)
                verify(flick.contentHeight > 350, "the text scrolls inside")
                compare(flick.contentWidth, 350)
            } else {
                compare(flick.height, label.height)
            }
        }

        function test_popupClosesOnPressOutside() {
            openPopupOf(["hello"], 0)
            mouseClick(_root, 850, 650)
            tryVerify(() => cell(0, 0).openPopup === null, 1000, "closed and released")
        }

        function test_popupShowsTheWholeCut() {
            const wide = "a very long value that is much wider than one cell of the grid"
            const label = openPopupOf([wide], 0)
            compare(cell(0, 0).children[0].clip, true, "cut in the grid")
            compare(label.text, wide)
            verify(label.lineCount >= 1)
        }

        // Whole numbers beyond a double's precision show their own digits, in the grid and the popup.
        function test_wholeNumbers_data() {
            return [
                { tag: "2^53 + 1", value: "9007199254740993" },
                { tag: "largest", value: "9223372036854775807" },
                { tag: "smallest", value: "-9223372036854775808" },
                { tag: "small", value: "42" }
            ]
        }

        function test_wholeNumbers(data) {
            bind("SELECT " + data.value + " AS value")
            compare(cellText(0, 0), data.value)
            mouseDoubleClickSequence(cell(0, 0), 20, 20)
            const popup = cell(0, 0).openPopup
            verify(popup)
            const label = findChild(popup.contentItem, "dbtabledataview.popup_label")
            compare(label.textFormat, Text.RichText)
            compare(label.text.replace(/<[^>]*>/g, ""), data.value)
        }

        // A cell lays out only what it can show: the middle of a long line, the middle lines of many.
        function test_hugeCell_data() {
            let lines = []
            let numbers = []
            for (let i = 0; i <= 100000; ++i) {
                lines.push("line " + i)
                numbers.push(String(i).padStart(9, "0"))
            }
            return [
                { tag: "one line of 1 MB", value: numbers.join(";"), middle: "000050000" },
                { tag: "100001 lines", value: lines.join("\n"), middle: "line 50000" }
            ]
        }

        function test_hugeCell(data) {
            const name = sqlFixture.createTextTable([data.value])
            verify(name !== "")
            gc()
            const before = sqlFixture.residentKb()
            bind("SELECT value FROM " + name)
            const shown = cellText(0, 0)
            verify(shown.length < 5000, shown.length + " characters laid out")
            const grown = sqlFixture.residentKb() - before
            verify(grown < 50 * 1024, "memory grew by " + grown + " KiB")
            // The excerpt stands where it stood in the whole text: as much left out before as after.
            const shownLines = shown.split("\n")
            const lines = data.value.split("\n")
            const firstLine = lines.length === 1 ? 0 : lines.indexOf(shownLines[0])
            verify(firstLine >= 0)
            compare(firstLine, lines.length - firstLine - shownLines.length, "middle lines")
            const line = lines[firstLine]
            const at = line.indexOf(shownLines[0])
            verify(at >= 0 && Math.abs(at - (line.length - at - shownLines[0].length)) <= 1, "middle of the line")
            verify(shown.indexOf(data.middle) >= 0)
        }

        function test_popupHasTheWholeValue() {
            const value = "abcdefghij".repeat(2000)
            const label = openPopupOf([value], 0)
            verify(cellText(0, 0).length < value.length)
            compare(label.textFormat, Text.PlainText)
            compare(label.text, value)
        }

        // A word wider than the popup wraps anywhere, a sentence at its spaces.
        function test_popupWrap_data() {
            return [
                { tag: "hash", value: "0123456789abcdef".repeat(8) },
                { tag: "link", value: "https://example.com/" + "path/".repeat(30) + "?q=1" },
                { tag: "words", value: "word ".repeat(40).trim() }
            ]
        }

        function test_popupWrap(data) {
            const label = openPopupOf([data.value], 0)
            verify(label.lineCount > 1, label.lineCount + " lines")
            verify(label.contentWidth <= 350, "as wide as the popup: " + label.contentWidth)
        }

        // After scrolling, a double-click opens the popup of the cell under the pointer.
        function test_popupOfScrolledCell() {
            bind("SELECT id, title FROM items ORDER BY id")
            table().contentY = 45 * 100 + 20
            waitForRendering(view)
            const target = cell(1, 102)
            verify(target, "row 103 is shown")
            mouseDoubleClickSequence(target, 30, 20)
            verify(target.openPopup, "the popup opens on that cell")
            tryCompare(target.openPopup, "opened", true)
            compare(findChild(target.openPopup.contentItem, "dbtabledataview.popup_label").text, "row 103")
            compare(cell(1, 101).openPopup, null)
        }

        function test_moveToFirst() {
            bind("SELECT * FROM items ORDER BY id")
            view.width = 300
            waitForRendering(view)
            table().contentY = 3000
            table().contentX = 200
            waitForRendering(view)
            verify(cellText(0, 0) === undefined, "the first row is out of view")
            view.moveToFirst()
            compare(table().contentY, 0)
            compare(table().contentX, 200, "the horizontal position stays")
            tryVerify(() => cellText(0, 0) === "1" || cellText(1, 0) === "row 1")
        }

        // A drag that starts on the bottom edge of a cell, 3 pixels above it, sets its row's height.
        function test_dragRowHeight() {
            bind("SELECT * FROM items ORDER BY id")
            drag(cell(0, 0), 20, 42, 0, 30)
            tryCompare(cell(0, 0), "height", 75)
            compare(cell(1, 0).height, 75, "the whole row")
            compare(cell(0, 1).height, 45)
            table().contentY = 5000
            waitForRendering(view)
            table().contentY = 0
            waitForRendering(view)
            tryCompare(cell(0, 0), "height", 75, 1000, "a dragged row stays taller while the view scrolls")
        }

        // The edge that drags a row is its bottom 6 pixels, in every column; the table stays put
        // while the edge moves, and the pointer shows it over the edge.
        function test_rowEdge_data() {
            return [
                { tag: "top of the edge", column: 0, y: 39, resizes: true },
                { tag: "bottom pixel", column: 0, y: 44, resizes: true },
                { tag: "another column", column: 2, y: 41, resizes: true },
                { tag: "above the edge", column: 0, y: 38, resizes: false },
                { tag: "middle of the cell", column: 1, y: 20, resizes: false }
            ]
        }

        function test_rowEdge(data) {
            bind("SELECT * FROM items ORDER BY id")
            const area = findChild(view, "dbtabledataview.cell_area")
            mouseMove(cell(data.column, 0), 20, data.y)
            compare(area.cursorShape, data.resizes ? Qt.SplitVCursor : Qt.PointingHandCursor)
            drag(cell(data.column, 0), 20, data.y, 0, 30)
            if (data.resizes) {
                tryCompare(cell(0, 0), "height", 75)
                compare(table().contentY, 0, "the table stays put")
            } else {
                tryCompare(table(), "moving", false)
                compare(cell(0, 0).height, 45)
            }
            compare(cell(0, 1).height, 45)
        }

        function test_dragColumnWidth() {
            bind("SELECT * FROM items ORDER BY id")
            const headerCell = header().itemAtCell(Qt.point(1, 0))
            const handle = findChild(headerCell, "dbtabledataview.column_handle")
            verify(handle)
            drag(handle, 3, 20, 50, 0)
            tryCompare(cell(1, 0), "width", 200)
            tryCompare(header().itemAtCell(Qt.point(1, 0)), "width", 200)
            compare(cell(0, 0).width, 150)
        }

        function test_newModelShowsNewContent() {
            bind("SELECT id FROM items ORDER BY id")
            compare(cellText(0, 0), "1")
            bind("SELECT title FROM items ORDER BY id DESC")
            tryCompare(header().itemAtCell(Qt.point(0, 0)).children[0], "text", "title")
            compare(cellText(0, 0), "row 300")
        }
    }
}
