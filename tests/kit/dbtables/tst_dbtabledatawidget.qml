import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 900
    height: 800

    Component {
        id: _tablesComponent
        DBTableDataWidget {
            width: 800
            height: 600
        }
    }

    Component {
        id: _logsComponent
        LogsDBViewWidget {
            width: 800
            height: 600
        }
    }

    // The host: on each choice it reads the table and binds the result; it records what it saw.
    Component {
        id: _hostComponent
        QtObject {
            required property var widget
            required property var scrollPosition
            property var calls: []
            property var connection: Connections {
                target: widget
                function onTableSelected(table) {
                    calls.push({ table: table, contentY: scrollPosition() })
                    const model = sqlFixture.tableModel(table)
                    widget.selectedTableColumns = sqlFixture.columnNames(model)
                    widget.selectedTableData = model
                }
            }
        }
    }

    TestCase {
        name: "DBTableDataWidget"
        when: windowShown

        property var widget: null
        property var host: null

        function initTestCase() {
            DpiSettings.parentWidth = 1280
            verify(sqlFixture.createTable("alpha", 5))
            verify(sqlFixture.createTable("beta", 300))
        }

        // Both names, one table of rows for every test.
        function browsers() {
            return [
                { tag: "DBTableDataWidget", component: _tablesComponent },
                { tag: "LogsDBViewWidget", component: _logsComponent }
            ]
        }

        function make(data) {
            widget = createTemporaryObject(data.component, _root)
            verify(widget)
            host = createTemporaryObject(_hostComponent, _root,
                                         { widget: widget, scrollPosition: () => table().contentY })
            verify(host)
        }

        function box() {
            return findChild(widget, "dbtabledatawidget.tables")
        }

        function view() {
            return findChild(widget, "dbtabledatawidget.view")
        }

        function table() {
            return findChild(view(), "dbtabledataview.table")
        }

        function pick(index) {
            mouseClick(box())
            tryCompare(box().popup, "opened", true)
            const list = box().popup.contentItem
            waitForRendering(list)
            const row = list.itemAtIndex(index)
            verify(row)
            mouseClick(row)
            tryCompare(box().popup, "visible", false)
        }

        function test_layout_data() { return browsers() }
        function test_layout(data) {
            make(data)
            compare(box().x, 20)
            compare(box().y, 20)
            compare(box().width, 700)
            compare(box().height, 40)
            verify(Qt.colorEqual(box().backgroundColor, Theme.colorBackgroundAdditive))
            compare(view().x, 20)
            compare(view().y, 80)
            compare(view().width, 760)
            compare(view().height, 450)
            compare(table().mapToItem(widget, 0, 0).y, 130)
            widget.height = 140
            compare(view().height, 0, "150 high or less leaves the viewer no height")
        }

        function test_noTables_data() { return browsers() }
        function test_noTables(data) {
            make(data)
            compare(box().count, 0)
            compare(box().displayText, "")
            mouseClick(box())
            wait(100)
            compare(host.calls.length, 0)
        }

        function test_namesEmitNothing_data() { return browsers() }
        function test_namesEmitNothing(data) {
            make(data)
            widget.dbTableNames = ["alpha", "beta"]
            compare(box().displayText, "alpha")
            widget.dbTableNames = ["beta"]
            compare(box().displayText, "beta")
            compare(host.calls.length, 0)
            compare(table().rows, 0, "the host decides what shows first")
        }

        function test_chooseTable_data() { return browsers() }
        function test_chooseTable(data) {
            make(data)
            widget.dbTableNames = sqlFixture.tableNames().filter(n => n === "alpha" || n === "beta").sort()
            pick(1)
            compare(host.calls.length, 1)
            compare(host.calls[0].table, "beta")
            tryCompare(table(), "rows", 300)
            waitForRendering(widget)
            compare(table().itemAtCell(Qt.point(1, 0)).children[0].text, "row 1")
            pick(1)
            compare(host.calls.length, 2, "the current table again")
            compare(host.calls[1].table, "beta")
        }

        function test_scrollsBackBeforeAsking_data() { return browsers() }
        function test_scrollsBackBeforeAsking(data) {
            make(data)
            widget.dbTableNames = ["alpha", "beta"]
            pick(1)
            tryCompare(table(), "rows", 300)
            table().contentY = 4000
            pick(0)
            compare(host.calls.length, 2)
            compare(host.calls[1].table, "alpha")
            compare(host.calls[1].contentY, 0, "the old table was back at its first row when asked")
            tryCompare(table(), "rows", 5)
        }

        function test_keyboardActivation_data() { return browsers() }
        function test_keyboardActivation(data) {
            make(data)
            widget.dbTableNames = ["alpha", "beta"]
            box().forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(host.calls.length, 1)
            compare(host.calls[0].table, "beta")
        }

        function test_sameLook_data() { return browsers() }
        function test_sameLook(data) {
            make(data)
            widget.dbTableNames = ["alpha"]
            pick(0)
            tryCompare(table(), "rows", 5)
            waitForRendering(widget)
            compare(table().columns, 4)
            verify(Qt.colorEqual(widget.color, Theme.colorBackgroundBasic))
            compare(widget.radius, 12)
        }
    }
}
