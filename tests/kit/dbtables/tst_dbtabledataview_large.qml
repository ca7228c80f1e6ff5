import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 900
    height: 700

    readonly property int rows: 100000

    DBTableDataView {
        id: _view
        width: 800
        height: 550
    }

    TestCase {
        name: "DBTableDataViewLarge"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
            verify(sqlFixture.createTable("big", _root.rows))
            compare(sqlFixture.count("big"), _root.rows)
        }

        function table() {
            return findChild(_view, "dbtabledataview.table")
        }

        function cellCount() {
            let n = 0
            const children = table().contentItem.children
            for (let i = 0; i < children.length; ++i) {
                if (children[i].visible && children[i].border !== undefined)
                    ++n
            }
            return n
        }

        function firstColumnTexts() {
            let texts = []
            const children = table().contentItem.children
            for (let i = 0; i < children.length; ++i) {
                const item = children[i]
                if (item.visible && item.border !== undefined && item.x === 0)
                    texts.push(Number(item.children[0].text))
            }
            return texts.sort((a, b) => a - b)
        }

        function test_largeTable() {
            const model = sqlFixture.tableModel("big")
            // The host reads the whole result into its model first; the view adds nothing.
            sqlFixture.fetchAll(model)
            compare(sqlFixture.rowCount(model), _root.rows)
            gc()
            const before = sqlFixture.residentKb()

            const started = Date.now()
            _view.tableColumns = sqlFixture.columnNames(model)
            _view.tableData = model
            tryVerify(() => table().itemAtCell(Qt.point(0, 0)) !== null, 2000)
            const opened = Date.now() - started
            verify(opened < 1000, "first rows at once (" + opened + " ms)")
            compare(table().itemAtCell(Qt.point(0, 0)).children[0].text, "1")
            compare(table().itemAtCell(Qt.point(1, 0)).children[0].text, "row 1")
            compare(table().rows, _root.rows)

            // 4 columns of 150 fit in 800; 550 / 45 rows, plus the ones being pooled.
            const visibleCells = Math.ceil(550 / 45 + 1) * 4
            const onFirstScreen = cellCount()
            verify(onFirstScreen <= visibleCells + 8, onFirstScreen + " cells for the first screen")

            // Jump through the table to its end.
            let maxCells = 0
            for (let step = 1; step <= 20; ++step) {
                table().contentY = (table().contentHeight - table().height) * step / 20
                waitForRendering(_view)
                maxCells = Math.max(maxCells, cellCount())
            }
            tryVerify(() => firstColumnTexts().indexOf(_root.rows) >= 0, 2000, "the last row is shown")
            verify(maxCells <= visibleCells + 8, maxCells + " cells at most while scrolling")
            verify(table().contentItem.children.length < 3 * visibleCells,
                   table().contentItem.children.length + " delegate items in all (reused)")

            gc()
            const grown = sqlFixture.residentKb() - before
            verify(grown < 30 * 1024, "memory grew by " + grown + " KiB")

            _view.moveToFirst()
            tryVerify(() => firstColumnTexts()[0] === 1, 2000)
        }

        function test_viewFetchesOnDemand() {
            // A query model that has not read its result ahead: the view fetches as it scrolls.
            const model = sqlFixture.queryModel("SELECT * FROM big ORDER BY id")
            _view.tableColumns = sqlFixture.columnNames(model)
            _view.tableData = model
            tryVerify(() => table().itemAtCell(Qt.point(0, 0)) !== null, 2000)
            verify(sqlFixture.rowCount(model) < _root.rows)
            const started = Date.now()
            while (sqlFixture.rowCount(model) < _root.rows && Date.now() - started < 20000) {
                table().contentY = table().contentHeight - table().height
                wait(5)
            }
            compare(sqlFixture.rowCount(model), _root.rows)
        }
    }
}
