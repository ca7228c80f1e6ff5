import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 1000
    height: 900

    Component {
        id: _consoleComponent
        SqlQueryWidget {
            width: 900
            height: 800
        }
    }

    Component {
        id: _reportedComponent
        SqlQueryWidget {
            width: 900
            height: 800
            isQuerySucess: true
        }
    }

    // The host: runs each query against the test database and reports the outcome.
    Component {
        id: _hostComponent
        QtObject {
            required property var widget
            property bool runs: true
            property var queries: []
            property var connection: Connections {
                target: widget
                function onNeedExecuteQuery(query) {
                    queries.push(query)
                    if (!runs)
                        return
                    const outcome = sqlFixture.run(query)
                    widget.isQuerySucess = outcome.ok
                    widget.queryError = outcome.error
                    if (outcome.ok) {
                        widget.resultQueryDataColumns = outcome.columns
                        widget.resultQueryDataModel = outcome.model
                    }
                }
            }
        }
    }

    TestCase {
        name: "SqlQueryWidget"
        when: windowShown

        property var widget: null
        property var host: null

        function initTestCase() {
            DpiSettings.parentWidth = 1280
            verify(sqlFixture.createTable("console_items", 40))
        }

        function init() {
            widget = createTemporaryObject(_consoleComponent, _root)
            verify(widget)
            host = createTemporaryObject(_hostComponent, _root, { widget: widget })
            verify(host)
        }

        function area() {
            return findChild(widget, "sqlquerywidget.query")
        }

        function status() {
            return findChild(widget, "sqlquerywidget.status")
        }

        function runButton() {
            return findChild(widget, "sqlquerywidget.run_button")
        }

        function resultTable() {
            return findChild(findChild(widget, "sqlquerywidget.result"), "dbtabledataview.table")
        }

        function typeQuery(text) {
            area().textArea.forceActiveFocus()
            for (const ch of text)
                keyClick(ch)
        }

        function test_freshConsoleShowsNoStatus() {
            compare(status().text, "")
            compare(area().placeholderText, "Введите ваш SQL запрос...")
        }

        function test_hostOutcomeAtCreation() {
            const reported = createTemporaryObject(_reportedComponent, _root)
            compare(findChild(reported, "sqlquerywidget.status").text, "Success")
        }

        function test_successAfterRealQuery() {
            typeQuery("SELECT id, title FROM console_items WHERE id <= 3")
            mouseClick(runButton())
            compare(host.queries, ["SELECT id, title FROM console_items WHERE id <= 3"])
            compare(status().text, "Success")
            verify(Qt.colorEqual(status().color, Theme.colorGreen))
            tryCompare(resultTable(), "rows", 3)
            waitForRendering(widget)
            compare(resultTable().columns, 2)
            compare(resultTable().itemAtCell(Qt.point(1, 2)).children[0].text, "row 3")
            compare(area().text, "SELECT id, title FROM console_items WHERE id <= 3", "the query stays")
        }

        function test_failureAfterRealQuery() {
            area().text = "SELECT * FROM missing_table"
            mouseClick(runButton())
            verify(status().text.startsWith("Fail: "), status().text)
            verify(status().text.indexOf("no such table: missing_table") > 0, status().text)
            verify(Qt.colorEqual(status().color, Theme.colorRed))
            compare(status().textFormat, Text.PlainText)
        }

        function test_failureThenSuccess() {
            area().text = "SELEC nonsense"
            mouseClick(runButton())
            verify(status().text.startsWith("Fail: "))
            area().text = "SELECT COUNT(*) FROM console_items"
            mouseClick(runButton())
            compare(status().text, "Success", "an old error is not shown")
            tryCompare(resultTable(), "rows", 1)
            waitForRendering(widget)
            compare(resultTable().itemAtCell(Qt.point(0, 0)).children[0].text, "40")
        }

        function test_statusFromHost_data() {
            return [
                { tag: "number error", ok: false, error: 42, text: "Fail: 42" },
                { tag: "markup error", ok: false, error: "<b>near</b>", text: "Fail: <b>near</b>" },
                { tag: "success with old error", ok: true, error: "old", text: "Success" }
            ]
        }

        function test_statusFromHost(data) {
            widget.queryError = data.error
            widget.isQuerySucess = data.ok
            compare(status().text, data.text)
        }

        function test_emptyAndRepeatedClicks() {
            host.runs = false
            mouseClick(runButton())
            compare(host.queries, [""], "an empty text is sent")
            area().text = " DELETE FROM x "
            mouseClick(runButton())
            mouseClick(runButton())
            compare(host.queries, ["", " DELETE FROM x ", " DELETE FROM x "], "every click, untrimmed")
        }

        function test_queryLimit() {
            area().text = "x".repeat(10000)
            area().textArea.forceActiveFocus()
            area().textArea.cursorPosition = 10000
            keyClick("y")
            compare(area().text.length, 10000)
            area().textArea.insert(0, "SELECT ")
            compare(area().text.length, 10000, "a paste past the limit is undone")
        }

        function test_layout_data() {
            return [
                { tag: "tall", height: 800, result: 400 },
                { tag: "low", height: 380, result: 0 }
            ]
        }

        function test_layout(data) {
            widget.height = data.height
            compare(area().x, 20)
            compare(area().y, 20)
            compare(area().width, 900 - 80)
            compare(area().height, 150)
            verify(Qt.colorEqual(area().areaColor, Theme.colorBackgroundAdditive))
            compare(area().maxLength, 10000)
            compare(status().y, 185)
            compare(status().font.pixelSize, 18)
            const result = findChild(widget, "sqlquerywidget.result")
            compare(result.y, 220)
            compare(result.height, data.result)
            const footer = runButton().parent.parent
            compare(footer.y, data.height - 104)
            compare(footer.height, 104)
            const buttonRight = runButton().mapToItem(widget, runButton().width, 0).x
            compare(buttonRight, 900 - 24)
        }
    }
}
