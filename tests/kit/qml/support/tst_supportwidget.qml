import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 900
    height: 900

    Component {
        id: _widgetComponent
        SupportWidget {
            x: 10
            y: 10
            width: 428
            height: 760
        }
    }

    // Host double: writes every signal of the panel to `log`.
    Component {
        id: _hostComponent
        QtObject {
            required property var widget
            property var log: []
            property var nexts: []
            property bool remoteOpenAtSignal: true
            function add(entry) { log = log.concat([entry]) }
            Component.onCompleted: {
                widget.backClicked.connect(() => add("back"))
                widget.remoteClicked.connect(() => add("remote"))
                widget.openRemoveDialogClicked.connect(() => add("openRemoveDialog"))
                widget.logoutClicked.connect(() => add("logout"))
                widget.allStopAndRemove.connect(() => add("allStopAndRemove"))
                widget.remoteDialogClosed.connect(() => {
                    remoteOpenAtSignal = widget.remoteDialog.opened
                    add("remoteDialogClosed")
                })
                widget.sendDbClicked.connect(next => {
                    nexts = nexts.concat([next])
                    add("sendDb")
                })
            }
        }
    }

    TestCase {
        name: "SupportWidget"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function create(props) {
            const widget = createTemporaryObject(_widgetComponent, _root, props)
            verify(widget)
            const host = createTemporaryObject(_hostComponent, _root, { widget: widget })
            return { widget: widget, host: host }
        }

        function body(widget) { return widget.children[0] }
        function header(widget) { return body(widget).children[0] }
        function view(widget) { return body(widget).children[1] }
        function footer(widget) { return widget.children[1] }

        function confirmation(widget) {
            for (let i = 0; i < widget.data.length; ++i) {
                if (widget.data[i].objectName === "supportdialog.status_dialog")
                    return widget.data[i]
            }
            return null
        }

        function findByText(item, text) {
            if (item.text === text && item.visible)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findByText(item.children[i], text)
                if (found)
                    return found
            }
            return null
        }

        function acceptButton(dialog) {
            const footerItem = dialog.contentItem.children[0].children[1]
            return findByText(footerItem, dialog.acceptText)
        }

        function rejectButton(dialog) {
            return findByText(dialog.contentItem.children[0].children[1], "Отмена")
        }

        function test_layout() {
            const widget = create({ supportPhone: "8 800 555-35-35" }).widget
            const b = body(widget)
            compare(b.width, 428)
            compare(b.height, 760 - 104)
            compare(b.radius, 12)
            verify(Qt.colorEqual(b.color, Theme.colorBackgroundPrimary))
            const h = header(widget)
            compare(h.x, 24)
            compare(h.y, 24)
            compare(h.height, 48)
            const back = h.children[0]
            compare(back.width, 32)
            compare(back.y, 8)
            compare(back.source, "qrc:/kx3uikit/icons/arrow-back-white.svg")
            const title = h.children[1]
            compare(title.text, "Техническая поддержка")
            compare(title.font.bold, true)
            compare(title.font.pixelSize, 16)
            compare(title.x, 32 + 12)
            const v = view(widget)
            compare(v.x, 24)
            compare(v.y, 92)
            compare(v.width, 428 - 48)
            compare(v.height, 656 - 92 - 24)
            const f = footer(widget)
            compare(f.y, 656)
            compare(f.height, 104)
            compare(f.width, 428)
            compare(f.phone, "8 800 555-35-35")
            compare(f.isLogoutVisible, false)
        }

        function test_passThrough_data() {
            return [
                { tag: "domain", name: "domain", value: "shop.example" },
                { tag: "email", name: "email", value: "help@example.com" },
                { tag: "enableRemote", name: "enableRemote", value: false },
                { tag: "partner", name: "partner", value: "ООО Партнёр" },
                { tag: "pointName", name: "pointName", value: "Точка" },
                { tag: "terminalName", name: "terminalName", value: "Касса 1" },
                { tag: "versioName", name: "versioName", value: "3.1.0" },
                { tag: "visibleExitButton", name: "visibleExitButton", value: true },
                { tag: "visibleRemoveButton", name: "visibleRemoveButton", value: true }
            ]
        }

        function test_passThrough(data) {
            const widget = create({}).widget
            const v = view(widget)
            verify(v[data.name] !== data.value)
            widget[data.name] = data.value
            compare(v[data.name], data.value)
        }

        function test_networkInfoPassThrough() {
            const widget = create({}).widget
            compare(widget.networkInfo, undefined)
            const rowsLayout = view(widget).children[0].contentItem.children[0]
            const networks = rowsLayout.children[5]
            verify(!networks.visible)
            widget.networkInfo = [{ name: "eth0", ip: "10.0.0.1", mask: "255.0.0.0" }]
            compare(networks.value, "eth0: 10.0.0.1, 255.0.0.0\n")
            verify(networks.visible)
        }

        function test_viewSignals() {
            const made = create({ visibleRemoveButton: true, visibleExitButton: true })
            const column = view(made.widget).children[1]
            mouseClick(column.children[0])
            mouseClick(column.children[2].children[0])
            mouseClick(column.children[2].children[1])
            mouseClick(header(made.widget).children[0])
            compare(made.host.log, ["remote", "openRemoveDialog", "logout", "back"])
            // A removal request opens nothing by itself.
            verify(!confirmation(made.widget).visible)
        }

        function test_sendDbCarriesTheViewsNext() {
            const made = create({ visibleRemoveButton: true })
            mouseClick(view(made.widget).children[1].children[1])
            compare(made.host.log, ["sendDb"])
            let waiter = null
            for (let i = 0; i < view(made.widget).data.length; ++i) {
                if (view(made.widget).data[i].closePolicy !== undefined)
                    waiter = view(made.widget).data[i]
            }
            verify(waiter.visible)
            made.host.nexts[0]()
            tryCompare(waiter, "visible", false)
        }

        function test_countdown() {
            const made = create({})
            const dialog = confirmation(made.widget)
            compare(dialog.isError, true)
            compare(dialog.text, "Удалять данные можно только по рекомендации технической поддержки")
            compare(dialog.body, "Вы уверены что хотите продолжить?")
            made.widget.openAnswerDialog()
            tryCompare(dialog, "opened", true)
            compare(dialog.acceptText, "Продолжить (5)")
            verify(!dialog.enableAccept)
            mouseClick(acceptButton(dialog))
            compare(made.host.log, [])
            tryCompare(dialog, "acceptText", "Продолжить (4)", 1500)
            // Opening again while open changes nothing: the count goes on.
            made.widget.openAnswerDialog()
            compare(made.widget.timerCount, 4)
            tryCompare(dialog, "acceptText", "Продолжить (1)", 4000)
            verify(!dialog.enableAccept)
            tryCompare(dialog, "acceptText", "Продолжить", 1500)
            verify(dialog.enableAccept)
            compare(made.widget.timerCount, 0)
            wait(1200)
            compare(made.widget.timerCount, 0)
            mouseClick(acceptButton(dialog))
            compare(made.host.log, ["allStopAndRemove"])
            tryCompare(dialog, "visible", false)
            compare(made.widget.timerCount, 5)
            compare(dialog.acceptText, "Продолжить (5)")
        }

        function test_rejectResets() {
            const made = create({})
            const dialog = confirmation(made.widget)
            made.widget.openAnswerDialog()
            tryCompare(dialog, "acceptText", "Продолжить (4)", 1500)
            mouseClick(rejectButton(dialog))
            tryCompare(dialog, "visible", false)
            compare(made.host.log, [])
            compare(made.widget.timerCount, 5)
            wait(1200)
            compare(made.widget.timerCount, 5)
            made.widget.openAnswerDialog()
            tryCompare(dialog, "opened", true)
            compare(dialog.acceptText, "Продолжить (5)")
            mouseClick(rejectButton(dialog))
        }

        function test_pressOutsideKeepsTheConfirmation() {
            const made = create({})
            const dialog = confirmation(made.widget)
            made.widget.openAnswerDialog()
            tryCompare(dialog, "opened", true)
            mouseClick(_root, 5, 5)
            keyClick(Qt.Key_Escape)
            wait(50)
            verify(dialog.opened)
            dialog.close()
        }

        function test_countAlreadyZero() {
            const made = create({ timerCount: 0 })
            const dialog = confirmation(made.widget)
            made.widget.openAnswerDialog()
            tryCompare(dialog, "opened", true)
            compare(dialog.acceptText, "Продолжить")
            verify(dialog.enableAccept)
            wait(1200)
            compare(made.widget.timerCount, 0)
            mouseClick(acceptButton(dialog))
            compare(made.host.log, ["allStopAndRemove"])
        }

        function test_hostAcceptText() {
            const made = create({})
            made.widget.acceptText = "Удалить"
            const dialog = confirmation(made.widget)
            made.widget.openAnswerDialog()
            tryCompare(dialog, "opened", true)
            compare(dialog.acceptText, "Удалить")
            made.widget.timerCount = 0
            compare(dialog.acceptText, "Продолжить")
            dialog.close()
        }

        function test_remoteDialog() {
            const made = create({})
            const remote = made.widget.remoteDialog
            verify(remote)
            verify(!remote.visible)
            compare(remote.status, "start")
            remote.open()
            tryCompare(remote, "opened", true)
            remote.setStatus("wait_connect_receiver", "123 456")
            mouseClick(remote.contentItem.children[1])
            compare(made.host.log, ["remoteDialogClosed"])
            compare(made.host.remoteOpenAtSignal, false)
            tryCompare(remote, "visible", false)
            compare(remote.accessCode, "123 456")
        }
    }
}
