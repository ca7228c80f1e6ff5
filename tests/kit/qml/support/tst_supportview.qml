import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 800
    height: 700

    Component {
        id: _viewComponent
        SupportView {
            x: 20
            y: 20
            width: 380
            height: 600
        }
    }

    // Host double: records the signals and keeps the `next` callbacks it got.
    Component {
        id: _hostComponent
        QtObject {
            required property var view
            property var log: []
            property var nexts: []
            property bool answerAtOnce: false
            Component.onCompleted: {
                view.remoteClicked.connect(() => log = log.concat(["remote"]))
                view.removeAllClicked.connect(() => log = log.concat(["removeAll"]))
                view.logoutClicked.connect(() => log = log.concat(["logout"]))
                view.sendLogsClicked.connect(() => log = log.concat(["sendLogs"]))
                view.sendDbClicked.connect(next => {
                    log = log.concat(["sendDb"])
                    nexts = nexts.concat([next])
                    if (answerAtOnce)
                        next()
                })
            }
        }
    }

    TestCase {
        name: "SupportView"
        when: windowShown

        // Turns null when the item it holds is destroyed.
        property Item watched: null

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function create(props) {
            const view = createTemporaryObject(_viewComponent, _root, props)
            verify(view)
            const host = createTemporaryObject(_hostComponent, _root, { view: view })
            return { view: view, host: host }
        }

        function rows(view) {
            const flickable = view.children[0]
            const layout = flickable.contentItem.children[0]
            const row = layout.children[1]
            return { flickable: flickable, layout: layout, domain: layout.children[0],
                     point: row.children[0], terminal: row.children[1], row: row,
                     partner: layout.children[2], email: layout.children[3], version: layout.children[4],
                     networks: layout.children[5] }
        }

        function buttons(view) {
            const column = view.children[1]
            const pair = column.children[2]
            return { column: column, remote: column.children[0], sendDb: column.children[1], pair: pair,
                     removeAll: pair.children[0], exit: pair.children[1] }
        }

        function _findWaiter(view) {
            for (let i = 0; i < view.data.length; ++i) {
                if (view.data[i].modal !== undefined && view.data[i].closePolicy !== undefined)
                    return view.data[i]
            }
            return null
        }

        function test_defaults() {
            const view = create({}).view
            const r = rows(view)
            compare(r.domain.title, "Домен")
            compare(r.point.title, "Имя точки")
            compare(r.terminal.title, "Название терминала")
            compare(r.partner.title, "Партнёр")
            compare(r.email.title, "E-mail")
            compare(r.version.title, "Версия приложения")
            compare(r.networks.title, "Сети")
            for (const item of [r.domain, r.row, r.version])
                verify(item.visible)
            for (const item of [r.partner, r.email, r.networks])
                verify(!item.visible)
            compare(r.domain.value, "")
            const b = buttons(view)
            verify(b.remote.visible)
            verify(!b.sendDb.visible)
            verify(!b.pair.visible)
            compare(b.remote.text, "Удаленный доступ")
            compare(b.remote.type, "primary")
            compare(b.remote.size, "xs")
            compare(b.remote.beforeIcon, "qrc:/kx3uikit/icons/world-white.svg")
            compare(b.remote.width, 380)
            compare(b.column.height, 32)
            compare(b.column.y, 600 - 32)
            compare(r.flickable.height, 600 - 32 - 12)
            compare(r.flickable.y, 0)
        }

        function test_values() {
            const view = create({ domain: "shop.example", pointName: "Точка на Ленина", terminalName: "Касса 2",
                                  partner: "ООО Партнёр", email: "help@example.com", versioName: "3.1.0-15" }).view
            const r = rows(view)
            compare(r.domain.value, "shop.example")
            compare(r.point.value, "Точка на Ленина")
            compare(r.terminal.value, "Касса 2")
            compare(r.partner.value, "ООО Партнёр")
            verify(r.partner.visible)
            compare(r.email.value, "help@example.com")
            verify(r.email.visible)
            compare(r.version.value, "3.1.0-15")
            tryCompare(r.terminal, "x", 190)
            compare(r.point.width, 190)
            compare(r.layout.width, 380)
            compare(r.layout.spacing, 12)
            view.partner = ""
            verify(!r.partner.visible)
        }

        function test_networks_data() {
            return [
                { tag: "one entry", value: [{ name: "eth0", ip: "192.168.1.20", mask: "255.255.255.0" }],
                  text: "eth0: 192.168.1.20, 255.255.255.0\n" },
                { tag: "two entries in order",
                  value: [{ name: "eth0", ip: "10.0.0.2", mask: "255.0.0.0", mac: "x" },
                          { name: "wlan0", ip: "192.168.0.5", mask: "255.255.255.0" }],
                  text: "eth0: 10.0.0.2, 255.0.0.0\nwlan0: 192.168.0.5, 255.255.255.0\n" },
                { tag: "a missing field", value: [{ name: "eth0", mask: "255.0.0.0" }],
                  text: "eth0: undefined, 255.0.0.0\n" },
                { tag: "empty fields", value: [{ name: "", ip: "", mask: "" }], text: ": , \n" },
                { tag: "empty list", value: [], text: "" },
                { tag: "not a list", value: undefined, text: "" },
                { tag: "an object", value: { name: "eth0" }, text: "" },
                { tag: "a null entry", value: [null], text: "" },
                { tag: "null between entries",
                  value: [{ name: "eth0", ip: "10.0.0.2", mask: "255.0.0.0" }, null,
                          { name: "wlan0", ip: "192.168.0.5", mask: "255.255.255.0" }],
                  text: "eth0: 10.0.0.2, 255.0.0.0\nwlan0: 192.168.0.5, 255.255.255.0\n" },
                { tag: "undefined and a text", value: [undefined, "eth0"], text: "" }
            ]
        }

        function test_networks(data) {
            failOnWarning(/.?/)
            const view = create({}).view
            view.networkInfo = data.value
            const networks = rows(view).networks
            compare(networks.value, data.text)
            compare(networks.visible, data.text !== "")
            verify(networks.clip)
        }

        function test_buttons_data() {
            return [
                { tag: "nothing", remote: false, remove: false, exit: false, allDelete: true,
                  shown: [], removeWidth: 0, exitWidth: 0 },
                { tag: "remote only", remote: true, remove: false, exit: false, allDelete: true,
                  shown: ["remote"], removeWidth: 0, exitWidth: 0 },
                { tag: "removal", remote: true, remove: true, exit: false, allDelete: true,
                  shown: ["remote", "sendDb", "removeAll"], removeWidth: 380, exitWidth: 0 },
                { tag: "exit", remote: false, remove: false, exit: true, allDelete: true,
                  shown: ["exit"], removeWidth: 0, exitWidth: 380 },
                { tag: "removal and exit", remote: true, remove: true, exit: true, allDelete: true,
                  shown: ["remote", "sendDb", "removeAll", "exit"], removeWidth: 184, exitWidth: 184 },
                { tag: "removal, all delete off", remote: true, remove: true, exit: false, allDelete: false,
                  shown: ["remote", "sendDb"], removeWidth: 0, exitWidth: 0 },
                { tag: "removal and exit, all delete off", remote: false, remove: true, exit: true,
                  allDelete: false, shown: ["sendDb", "exit"], removeWidth: 0, exitWidth: 380 },
                { tag: "all delete off alone", remote: true, remove: false, exit: false, allDelete: false,
                  shown: ["remote"], removeWidth: 0, exitWidth: 0 }
            ]
        }

        function test_buttons(data) {
            const view = create({ enableRemote: data.remote, visibleRemoveButton: data.remove,
                                  visibleExitButton: data.exit, enableAllDelete: data.allDelete }).view
            const b = buttons(view)
            const names = ["remote", "sendDb", "removeAll", "exit"]
            compare(names.filter(name => b[name].visible), data.shown)
            if (data.shown.includes("removeAll"))
                compare(b.removeAll.width, data.removeWidth)
            if (data.shown.includes("exit")) {
                compare(b.exit.width, data.exitWidth)
                compare(b.exit.x, data.removeWidth > 0 && data.exitWidth < 380 ? 184 + 12 : 0)
            }
            compare(b.pair.visible, data.shown.includes("removeAll") || data.shown.includes("exit"))
            const rowsShown = (data.remote ? 1 : 0) + (data.remove ? 1 : 0) + (b.pair.visible ? 1 : 0)
            const height = rowsShown === 0 ? 0 : rowsShown * 32 + (rowsShown - 1) * 12
            compare(b.column.height, height)
            compare(b.column.y, 600 - height)
            compare(rows(view).flickable.height, 600 - height - 12)
        }

        function test_buttonLooks() {
            const view = create({ visibleRemoveButton: true, visibleExitButton: true }).view
            const b = buttons(view)
            compare(b.sendDb.text, "Отправить БД")
            compare(b.sendDb.beforeIcon, "")
            compare(b.removeAll.text, "Удалить все данные")
            compare(b.removeAll.objectName, "supportdialog.remove_db_button")
            compare(b.removeAll.type, "attention")
            compare(b.removeAll.beforeIcon, "qrc:/kx3uikit/icons/trash-white.svg")
            compare(b.exit.text, "Выйти из приложения")
            compare(b.exit.type, "attention-stroke")
            compare(b.exit.beforeIcon, "qrc:/kx3uikit/icons/logout-red.svg")
            for (const button of [b.sendDb, b.removeAll, b.exit])
                compare(button.size, "xs")
        }

        function test_clicks() {
            const made = create({ visibleRemoveButton: true, visibleExitButton: true })
            const b = buttons(made.view)
            mouseClick(b.remote)
            mouseClick(b.removeAll)
            mouseClick(b.exit)
            compare(made.host.log, ["remote", "removeAll", "logout"])
        }

        function test_sendDbWaiter() {
            const made = create({ visibleRemoveButton: true })
            const b = buttons(made.view)
            const popup = _findWaiter(made.view)
            verify(popup)
            verify(!popup.visible)
            mouseClick(b.sendDb)
            compare(made.host.log, ["sendDb"])
            verify(popup.visible)
            compare(typeof made.host.nexts[0], "function")
            tryCompare(popup, "opened", true)
            compare(popup.width, 120)
            compare(popup.x, (800 - 120) / 2)
            compare(popup.y, (700 - 120) / 2)
            verify(popup.modal)
            // The waiter takes every input until the host answers.
            keyClick(Qt.Key_Escape)
            mouseClick(b.sendDb)
            mouseClick(b.remote)
            mouseClick(_root, 5, 5)
            compare(made.host.log, ["sendDb"])
            verify(popup.opened)
            made.host.nexts[0]("ignored", 1)
            tryCompare(popup, "visible", false)
            made.host.nexts[0]()
            verify(!popup.visible)
            mouseClick(b.sendDb)
            compare(made.host.log, ["sendDb", "sendDb"])
            tryCompare(popup, "opened", true)
            // A late call of the first callback leaves the second send's waiter up.
            made.host.nexts[0]()
            wait(50)
            verify(popup.opened)
            made.host.nexts[1]()
            tryCompare(popup, "visible", false)
        }

        function test_nextInsideTheHandler() {
            const made = create({ visibleRemoveButton: true })
            made.host.answerAtOnce = true
            mouseClick(buttons(made.view).sendDb)
            compare(made.host.log, ["sendDb"])
            const popup = _findWaiter(made.view)
            tryCompare(popup, "visible", false)
            mouseClick(buttons(made.view).remote)
            compare(made.host.log, ["sendDb", "remote"])
        }

        // The host answers after the view is gone: the answer does nothing and throws nothing.
        function test_lateNextAfterTheViewIsGone() {
            const made = create({ visibleRemoveButton: true })
            mouseClick(buttons(made.view).sendDb)
            const next = made.host.nexts[0]
            watched = made.view
            made.view.destroy()
            tryCompare(this, "watched", null)
            next()
            next("ignored", 1)
        }

        function test_sendLogsNeverEmitted() {
            const made = create({ visibleRemoveButton: true, visibleExitButton: true, enableSendLogs: true })
            const b = buttons(made.view)
            mouseClick(b.removeAll)
            mouseClick(b.exit)
            verify(!made.host.log.includes("sendLogs"))
        }

        function test_longValuesAreClipped() {
            const view = create({ pointName: "Очень длинное имя торговой точки, которое не помещается в половину",
                                  domain: "a".repeat(200) }).view
            const r = rows(view)
            verify(r.flickable.clip)
            verify(r.domain.width > 380)
            tryCompare(r.terminal, "x", 190)
        }

        function test_scrollsOnlyWhenTaller() {
            const made = create({ partner: "p", email: "e", networkInfo: [{ name: "a", ip: "b", mask: "c" }] })
            const r = rows(made.view)
            verify(!r.flickable.interactive)
            made.view.height = 200
            tryVerify(() => r.flickable.interactive)
            compare(r.flickable.contentHeight, r.layout.height)
            compare(r.flickable.boundsBehavior, Flickable.StopAtBounds)
        }
    }
}
