import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 1000
    height: 800

    // Vertical stripes: blurred they turn into an even grey, unblurred they alternate.
    Rectangle {
        id: _page
        anchors.fill: parent
        color: "white"

        Row {
            Repeater {
                model: 250
                Rectangle {
                    width: 2
                    height: 800
                    color: index % 2 ? "white" : "black"
                }
            }
        }
    }

    Component {
        id: _dialogComponent
        SupportDialog {
            backgroundItem: _page
        }
    }

    Component {
        id: _plainDialogComponent
        SupportDialog {}
    }

    Window {
        id: _lowWindow
        width: 600
        height: 500

        Item {
            id: _lowPage
            anchors.fill: parent

            SupportDialog {
                id: _lowDialog
                backgroundItem: _lowPage
            }
        }
    }

    // 2-pixel vertical stripes over the whole parent.
    component Stripes: Row {
        Repeater {
            model: 640
            Rectangle {
                width: 2
                height: 800
                color: index % 2 ? "white" : "black"
            }
        }
    }

    // A page under a header: the window's top and bottom bands lie outside the page.
    Window {
        id: _headerWindow
        width: 1280
        height: 800

        Stripes {}

        Item {
            id: _headerPage
            y: 60
            width: 1280
            height: 680
            clip: true

            Stripes {}

            SupportDialog {
                id: _headerDialog
                backgroundItem: _headerPage
            }
        }
    }

    // Host double: writes every signal of the dialog to `log`.
    Component {
        id: _hostComponent
        QtObject {
            required property var dialog
            property var log: []
            property var nexts: []
            function add(entry) { log = log.concat([entry]) }
            Component.onCompleted: {
                dialog.allStopAndRemove.connect(() => add("allStopAndRemove"))
                dialog.logoutClicked.connect(() => add("logout"))
                dialog.openRemoveDialogClicked.connect(() => add("openRemoveDialog"))
                dialog.remoteClicked.connect(() => add("remote"))
                dialog.remoteDialogClosed.connect(() => add("remoteDialogClosed"))
                dialog.rejected.connect(() => add("rejected"))
                dialog.sendDbClicked.connect(next => {
                    nexts = nexts.concat([next])
                    add("sendDb")
                })
            }
        }
    }

    TestCase {
        name: "SupportDialog"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            Theme.isEnabledEffects = false
        }

        function create(props) {
            const dialog = createTemporaryObject(_dialogComponent, _root, props)
            verify(dialog)
            const host = createTemporaryObject(_hostComponent, _root, { dialog: dialog })
            return { dialog: dialog, host: host }
        }

        function openDialog(props) {
            const made = create(props)
            made.dialog.open()
            tryCompare(made.dialog, "opened", true)
            tryCompare(made.dialog, "x", 1000 - 428 - 8)
            return made
        }

        function widget(dialog) { return dialog.contentItem }
        function view(dialog) { return widget(dialog).children[0].children[1] }
        function viewButtons(dialog) { return view(dialog).children[1] }

        function confirmation(dialog) {
            const w = widget(dialog)
            for (let i = 0; i < w.data.length; ++i) {
                if (w.data[i].objectName === "supportdialog.status_dialog")
                    return w.data[i]
            }
            return null
        }

        // How much two neighbouring stripes differ outside the panel.
        function stripeContrast() {
            const image = grabImage(_root)
            let most = 0
            for (let x = 100; x < 110; ++x)
                most = Math.max(most, Math.abs(Qt.color(image.pixel(x, 400)).r - Qt.color(image.pixel(x + 1, 400)).r))
            return most
        }

        function test_geometry() {
            const made = openDialog({})
            const dialog = made.dialog
            compare(dialog.objectName, "supportdialog")
            compare(dialog.width, 428)
            compare(dialog.height, 760)
            compare(dialog.y, 0)
            compare(dialog.padding, 0)
            verify(dialog.modal)
            verify(dialog.dim)
            compare(widget(dialog).width, 428)
            compare(widget(dialog).height, 760)
            compare(widget(dialog).objectName, "")
        }

        function test_lowWindow() {
            _lowWindow.show()
            tryCompare(_lowWindow, "visible", true)
            _lowDialog.open()
            tryCompare(_lowDialog, "opened", true)
            compare(_lowDialog.height, 500 - 16)
            tryCompare(_lowDialog, "x", 600 - 428 - 8)
            compare(_lowDialog.y, 0)
            _lowDialog.close()
            tryCompare(_lowDialog, "visible", false)
            _lowWindow.hide()
        }

        // A 200 ms clock to compare the slides with: animations may run faster than the wall clock.
        QtObject {
            id: _clock
            property real t: 0
        }

        NumberAnimation {
            id: _clockAnimation
            target: _clock
            property: "t"
            from: 0
            to: 1
            duration: 200
        }

        // Runs `action` with the clock and records the dialog's x with the clock's time.
        function slide(dialog, action, done) {
            let seen = []
            const record = () => seen.push({ x: dialog.x, t: _clock.t })
            dialog.xChanged.connect(record)
            _clockAnimation.restart()
            action()
            tryVerify(done, 2000)
            dialog.xChanged.disconnect(record)
            return seen
        }

        // Linear over the clock's 200 ms: the part of the way done follows the clock's time.
        function checkPace(seen, progress) {
            let checked = 0
            for (const sample of seen) {
                if (sample.t > 0.2 && sample.t < 0.8) {
                    verify(Math.abs(progress(sample.x) - sample.t) < 0.25,
                           "at " + sample.t + " of 200 ms the slide is at " + progress(sample.x))
                    ++checked
                }
            }
            verify(checked > 0, "samples mid-way")
        }

        function test_slides() {
            const made = create({})
            const dialog = made.dialog
            const shown = 1000 - 428 - 8
            let seen = slide(dialog, () => dialog.open(), () => dialog.opened && dialog.x === shown)
            verify(seen.length > 2, "moved in steps: " + JSON.stringify(seen))
            verify(seen[0].x > shown && seen[0].x <= 1000, "starts beyond the right edge: " + seen[0].x)
            for (let i = 1; i < seen.length; ++i)
                verify(seen[i].x <= seen[i - 1].x, "moves left only")
            const inEnd = seen[seen.length - 1]
            compare(inEnd.x, shown)
            verify(inEnd.t > 0.7, "slid in over about 200 ms: ended at " + inEnd.t)
            verify(seen[0].t < 0.5, "started at once: " + seen[0].t)
            checkPace(seen, x => (1000 - x) / (1000 - shown))
            seen = slide(dialog, () => dialog.close(), () => !dialog.visible)
            verify(seen.length > 2, "moved out in steps: " + JSON.stringify(seen))
            for (let i = 1; i < seen.length; ++i)
                verify(seen[i].x >= seen[i - 1].x, "moves right only")
            const outEnd = seen[seen.length - 1]
            compare(outEnd.x, 1000)
            verify(outEnd.t > 0.7, "slid out over about 200 ms: ended at " + outEnd.t)
            checkPace(seen, x => (x - shown) / (1000 - shown))
            compare(made.host.log, [])
        }

        function test_reject_data() {
            return [
                { tag: "back arrow", how: "back" },
                { tag: "press on the dimmed area", how: "dimmer" },
                { tag: "escape", how: "escape" }
            ]
        }

        function test_reject(data) {
            const made = openDialog({})
            if (data.how === "back")
                mouseClick(widget(made.dialog).children[0].children[0].children[0])
            else if (data.how === "dimmer")
                mouseClick(_root, 200, 300)
            else
                keyClick(Qt.Key_Escape)
            compare(made.host.log, ["rejected"])
            tryCompare(made.dialog, "visible", false)
            compare(made.dialog.x, 1000)
        }

        function test_dimmerWithoutEffects() {
            const made = openDialog({})
            verify(stripeContrast() > 0.2, "stripes still sharp under the tint")
            const tint = Qt.color(grabImage(_root).pixel(101, 400))
            verify(tint.r < 0.5, "darkened: " + tint)
        }

        function test_blurWithEffects() {
            Theme.isEnabledEffects = true
            const made = openDialog({})
            tryVerify(() => stripeContrast() < 0.05, 2000, "blurred into an even grey")
            const tint = Qt.color(grabImage(_root).pixel(101, 400))
            verify(tint.r > 0.05 && tint.r < 0.3, "blurred grey under the tint: " + tint)
            Theme.isEnabledEffects = false
            tryVerify(() => stripeContrast() > 0.2, 2000, "blur gone with the effects")
        }

        function test_blurStretchedOverTheWholeWindow_data() {
            return [
                { tag: "header band", y: 30 },
                { tag: "page", y: 400 },
                { tag: "band below the page", y: 770 }
            ]
        }

        function test_blurStretchedOverTheWholeWindow(data) {
            Theme.isEnabledEffects = true
            _headerWindow.show()
            tryCompare(_headerWindow, "visible", true)
            _headerDialog.open()
            tryCompare(_headerDialog, "opened", true)
            const overlay = _headerDialog.parent
            let dimmer = null
            for (let i = 0; i < overlay.children.length; ++i) {
                const child = overlay.children[i]
                if (child.color !== undefined && Qt.colorEqual(child.color, "#AA000000"))
                    dimmer = child
            }
            const blur = dimmer.children[0]
            compare(blur.source, _headerPage)
            compare(Qt.rect(blur.x, blur.y, blur.width, blur.height), Qt.rect(0, 0, 1280, 800))
            const contrast = () => {
                const image = grabImage(_headerWindow.contentItem)
                let most = 0
                for (let x = 100; x < 110; ++x)
                    most = Math.max(most, Math.abs(Qt.color(image.pixel(x, data.y)).r
                                                   - Qt.color(image.pixel(x + 1, data.y)).r))
                return most
            }
            tryVerify(() => contrast() < 0.05, 2000, "blurred at y " + data.y)
            _headerDialog.close()
            tryCompare(_headerDialog, "visible", false)
            _headerWindow.hide()
        }

        function test_noWindowNoBlur() {
            Theme.isEnabledEffects = true
            const dialog = createTemporaryObject(_plainDialogComponent, _root)
            verify(!dialog.backgroundItem)
            dialog.open()
            tryCompare(dialog, "opened", true)
            tryCompare(dialog, "x", 1000 - 428 - 8)
            verify(stripeContrast() > 0.2)
        }

        function test_passThrough_data() {
            return [
                { tag: "domain", name: "domain", value: "shop.example" },
                { tag: "email", name: "email", value: "a@b.c" },
                { tag: "partner", name: "partner", value: "Партнёр" },
                { tag: "pointName", name: "pointName", value: "Точка" },
                { tag: "terminalName", name: "terminalName", value: "Касса" },
                { tag: "versioName", name: "versioName", value: "1.2.3" },
                { tag: "supportPhone", name: "supportPhone", value: "8 800" },
                { tag: "enableRemote", name: "enableRemote", value: false },
                { tag: "visibleExitButton", name: "visibleExitButton", value: true },
                { tag: "visibleRemoveButton", name: "visibleRemoveButton", value: true }
            ]
        }

        function test_passThrough(data) {
            const made = create({})
            made.dialog[data.name] = data.value
            compare(widget(made.dialog)[data.name], data.value)
        }

        function test_networkInfo() {
            const made = create({})
            compare(widget(made.dialog).networkInfo, undefined)
            const networks = [{ name: "eth0", ip: "1.2.3.4", mask: "255.0.0.0" }]
            made.dialog.networkInfo = networks
            compare(widget(made.dialog).networkInfo, networks)
        }

        function test_forwardedSignals() {
            const made = openDialog({ visibleRemoveButton: true, visibleExitButton: true })
            const buttons = viewButtons(made.dialog)
            mouseClick(buttons.children[0])
            mouseClick(buttons.children[2].children[0])
            mouseClick(buttons.children[2].children[1])
            compare(made.host.log, ["remote", "openRemoveDialog", "logout"])
            mouseClick(buttons.children[1])
            compare(made.host.log, ["remote", "openRemoveDialog", "logout", "sendDb"])
            let waiter = null
            for (let i = 0; i < view(made.dialog).data.length; ++i) {
                if (view(made.dialog).data[i].closePolicy !== undefined)
                    waiter = view(made.dialog).data[i]
            }
            verify(waiter.opened)
            made.host.nexts[0]()
            tryCompare(waiter, "visible", false)
            verify(made.dialog.opened)
        }

        function test_confirmationAbovePanel() {
            const made = openDialog({})
            made.dialog.openAnswerDialog()
            const dialog = confirmation(made.dialog)
            tryCompare(dialog, "opened", true)
            compare(dialog.acceptText, "Продолжить (5)")
            made.dialog.close()
            tryCompare(made.dialog, "visible", false)
            verify(dialog.opened)
            dialog.close()
            tryCompare(dialog, "visible", false)
            verify(!made.host.log.includes("allStopAndRemove"))
        }

        function test_remoteDialog() {
            const made = openDialog({})
            const remote = made.dialog.remoteDialog
            compare(remote, widget(made.dialog).remoteDialog)
            remote.open()
            tryCompare(remote, "opened", true)
            mouseClick(remote.contentItem.children[1])
            compare(made.host.log, ["remoteDialogClosed"])
            tryCompare(remote, "visible", false)
            verify(made.dialog.opened)
        }

        function test_resizeKeepsThePlace() {
            const made = openDialog({})
            const overlay = made.dialog.parent
            overlay.width = 900
            compare(made.dialog.x, 1000 - 428 - 8)
            made.dialog.close()
            tryCompare(made.dialog, "visible", false)
            compare(made.dialog.x, 900)
            overlay.width = 1000
        }
    }
}
