import QtQuick
import QtTest
import kx3App
import kx3UiKit

Item {
    id: _root

    width: 1280
    height: 776

    Binding {
        target: DpiSettings
        property: "parentWidth"
        value: _root.width
    }

    Rectangle {
        id: _content

        anchors.fill: parent
        color: "steelblue"
    }

    KXWaitingDialog {
        id: _dialog

        backgroundItem: _content
        appIp: [{ address: "127.0.0.1" }, { address: "192.168.1.20" }]
    }

    SignalSpy {
        id: _demoSpy

        target: _dialog
        signalName: "demoRequested"
    }

    TestCase {
        id: _case

        name: "KXWaitingDialog"
        when: windowShown

        function init() {
            _dialog.appIp = [{ address: "127.0.0.1" }, { address: "192.168.1.20" }]
            _dialog.open()
            tryCompare(_dialog, "opened", true)
            // Lets a series of an earlier test lapse.
            _dialog.tapCount = 0
            _demoSpy.clear()
        }

        function cleanup() {
            _dialog.close()
            tryCompare(_dialog, "visible", false)
        }

        function card() { return _dialog.contentItem }

        function addressLabels() {
            const column = findChild(card(), "addresses")
            const result = []
            for (let i = 0; i < column.children.length; ++i) {
                const child = column.children[i]
                if (child.text !== undefined)
                    result.push(child)
            }
            return result
        }

        function dimmer() {
            const children = _dialog.parent.children
            for (let i = 0; i < children.length; ++i) {
                if (children[i] instanceof Rectangle && Qt.colorEqual(children[i].color, "#AA000000"))
                    return children[i]
            }
            return null
        }

        // One tap: a press and a release at a point of the window.
        function tap(x, y) {
            mousePress(_root, x, y)
            mouseRelease(_root, x, y)
        }

        function touchTap(x, y) {
            touchEvent(_root).press(0, _root, x, y).commit()
            touchEvent(_root).release(0, _root, x, y).commit()
        }

        function tapCard() {
            tap(_root.width / 2, _root.height / 2)
        }

        function tapDimmer() {
            tap(20, 20)
        }

        function test_shell() {
            compare(_dialog.width, 384)
            compare(_dialog.height, 252)
            compare(_dialog.padding, 0)
            verify(_dialog.modal)
            compare(_dialog.closePolicy, 0)
            compare(_dialog.x, (_dialog.parent.width - 384) / 2)
            compare(_dialog.y, (_dialog.parent.height - 252) / 2)
            compare(card().radius, 12)
            verify(Qt.colorEqual(card().color, Theme.colorBackgroundPrimary))
            compare(_dialog.demoTapCount, 5)
        }

        // The overlay makes a new dimmer for every opening; the blur in it stays the same item.
        function test_blurKeptAcrossOpenings() {
            const firstDimmer = dimmer()
            const blur = firstDimmer.children[0]
            for (let opening = 0; opening < 3; ++opening) {
                _dialog.close()
                tryCompare(_dialog, "visible", false)
                tryCompare(blur, "parent", null)
                _dialog.open()
                tryCompare(_dialog, "opened", true)
                const dim = dimmer()
                verify(dim !== firstDimmer)
                compare(dim.children.length, 1)
                verify(dim.children[0] === blur)
                compare(blur.z, -1)
                compare(blur.width, dim.width)
            }
        }

        function test_dimmerBlurBeneathItsColour() {
            const dim = dimmer()
            verify(dim)
            compare(dim.width, _dialog.parent.width)
            compare(dim.height, _dialog.parent.height)
            compare(dim.children.length, 1)
            const blur = dim.children[0]
            compare(blur.source, _content)
            compare(blur.radius, 48)
            compare(blur.z, -1)
        }

        function test_content() {
            const waiter = findChild(card(), "waiter")
            compare(waiter.width, 60)
            compare(waiter.height, 60)
            const column = waiter.parent
            compare(column.x, 24)
            compare(column.y, 38)
            compare(column.width, 336)
            compare(column.spacing, 12)
            compare(waiter.x, 138)
            const title = findChild(card(), "title")
            compare(title.text, "Ожидание подключения")
            compare(title.width, 336)
            compare(title.horizontalAlignment, Text.AlignHCenter)
            compare(title.font.pixelSize, 16)
            verify(Qt.colorEqual(title.color, Theme.colorTextSecondary))
            tryCompare(title, "y", 72)
        }

        function test_addresses() {
            const labels = addressLabels()
            compare(labels.map(l => l.text), ["Доступные ip для подключения:", "127.0.0.1", "192.168.1.20"])
            for (const label of labels) {
                compare(label.font.pixelSize, 12)
                compare(label.width, 336)
                compare(label.horizontalAlignment, Text.AlignHCenter)
                verify(Qt.colorEqual(label.color, Theme.colorTextSecondary))
            }
            tryCompare(labels[1], "y", labels[0].height + 6)
        }

        function test_addressValues_data() {
            return [
                { tag: "empty list", ips: [], texts: [] },
                { tag: "missing list", ips: undefined, texts: [] },
                { tag: "element without address", ips: [{}, { address: "10.0.0.1" }], texts: ["", "10.0.0.1"] },
            ]
        }

        function test_addressValues(data) {
            _dialog.appIp = data.ips
            compare(addressLabels().slice(1).map(l => l.text), data.texts)
            compare(addressLabels()[0].text, "Доступные ip для подключения:")
        }

        function test_manyAddressesKeepTheCardSize() {
            const ips = []
            for (let i = 0; i < 12; ++i)
                ips.push({ address: "10.0.0." + i })
            _dialog.appIp = ips
            compare(_dialog.height, 252)
            compare(card().height, 252)
            const last = addressLabels()[12]
            tryVerify(() => last.mapToItem(card(), 0, 0).y > 252)
        }

        function test_fiveTapsRequestTheDemo_data() {
            return [
                { tag: "on the card", where: "card" },
                { tag: "on the dimmer", where: "dimmer" },
                { tag: "mixed", where: "mixed" },
                { tag: "touch on the card", where: "touch card" },
                { tag: "touch on the dimmer", where: "touch dimmer" },
            ]
        }

        function test_fiveTapsRequestTheDemo(data) {
            for (let i = 0; i < 5; ++i) {
                if (data.where === "touch card")
                    touchTap(_root.width / 2, _root.height / 2)
                else if (data.where === "touch dimmer")
                    touchTap(20, 20)
                else if (data.where === "card" || (data.where === "mixed" && i % 2))
                    tapCard()
                else
                    tapDimmer()
                compare(_dialog.tapCount, (i + 1) % 5, "tap " + (i + 1))
                compare(_demoSpy.count, i === 4 ? 1 : 0)
            }
            // The sixth tap begins a new series.
            tapCard()
            compare(_dialog.tapCount, 1)
            compare(_demoSpy.count, 1)
        }

        function test_tenTapsRequestTwice() {
            for (let i = 0; i < 10; ++i)
                tapCard()
            compare(_demoSpy.count, 2)
            compare(_dialog.tapCount, 0)
        }

        function test_pressAloneCountsNothing() {
            mousePress(_root, 20, 20)
            compare(_dialog.tapCount, 0)
            mouseRelease(_root, 20, 20)
            compare(_dialog.tapCount, 1)
        }

        function test_slowTapRestartsTheCount() {
            for (let i = 0; i < 4; ++i)
                tapCard()
            compare(_dialog.tapCount, 4)
            wait(2100)
            compare(_dialog.tapCount, 0)
            tapCard()
            compare(_dialog.tapCount, 1)
            compare(_demoSpy.count, 0)
        }

        function test_longPressLapsesTheSeries() {
            for (let i = 0; i < 4; ++i)
                tapCard()
            mousePress(_root, 20, 20)
            wait(2100)
            mouseRelease(_root, 20, 20)
            compare(_dialog.tapCount, 1)
            compare(_demoSpy.count, 0)
        }

        function test_tapsJustUnderTwoSeconds() {
            for (let i = 0; i < 5; ++i) {
                if (i > 0)
                    wait(1500)
                tapDimmer()
            }
            compare(_demoSpy.count, 1)
        }

        function test_registerTap() {
            for (let i = 0; i < 4; ++i)
                _dialog.registerTap()
            compare(_dialog.tapCount, 4)
            _dialog.registerTap()
            compare(_dialog.tapCount, 0)
            compare(_demoSpy.count, 1)
        }

        function test_closedDialogCountsNothing() {
            _dialog.close()
            tryCompare(_dialog, "visible", false)
            for (let i = 0; i < 6; ++i)
                tapDimmer()
            compare(_dialog.tapCount, 0)
            compare(_demoSpy.count, 0)
        }

        function test_openingKeepsTheSeries() {
            tapCard()
            tapCard()
            _dialog.close()
            tryCompare(_dialog, "visible", false)
            _dialog.open()
            tryCompare(_dialog, "opened", true)
            compare(_dialog.tapCount, 2)
        }

        function test_staysOpen() {
            keyClick(Qt.Key_Escape)
            tapDimmer()
            verify(_dialog.opened)
        }

        function test_centredAfterResize() {
            const window = _root.Window.window
            const width = window.width
            window.width = width - 300
            tryCompare(_dialog, "x", (window.width - 384) / 2)
            window.width = width
            tryCompare(_dialog, "x", (width - 384) / 2)
        }
    }
}
