import QtQuick
import QtTest
import kx3App
import kx3UiKit

Item {
    id: _root

    width: 200
    height: 100

    Component {
        id: _mainComponent

        Main {}
    }

    SignalSpy {
        id: _orderSpy

        target: AppCore.appEnv
        signalName: "orderChanged"
    }

    TestCase {
        id: _case

        name: "Main"
        when: windowShown

        property var app: null

        function initTestCase() {
            app = _mainComponent.createObject(null)
            verify(app)
            tryCompare(app, "active", true)
        }

        function cleanupTestCase() {
            app.destroy()
        }

        function init() {
            AppCore.appEnv.closePaymentDialogs()
            AppCore.networkService.terminalDisconnected()
            tryCompare(waitingDialog(), "opened", true)
            waitingDialog().tapCount = 0
            if (app.width !== 1280)
                app.width = 1280
        }

        function waitingDialog() { return findDialog("KXWaitingDialog") }
        function paymentDialog() { return findDialog("PaymentDialog") }
        function qrPaymentDialog() { return findDialog("QRPaymentDialog") }

        function findDialog(type) {
            const data = app.contentItem.data
            for (let i = 0; i < data.length; ++i) {
                const name = String(data[i])
                if (name.startsWith(type + "_") || name.startsWith(type + "("))
                    return data[i]
            }
            return null
        }

        function column() { return findChild(app.contentItem, "itemsView").parent.parent.parent }
        function receiptPanel() { return column().children[0] }
        function pricePanel() { return column().children[1] }

        function versionLabel() {
            const children = app.contentItem.children
            for (let i = 0; i < children.length; ++i) {
                if (String(children[i].text).startsWith("Версия"))
                    return children[i]
            }
            return null
        }

        function tap(x, y) {
            mousePress(app.contentItem, x, y)
            mouseRelease(app.contentItem, x, y)
        }

        function test_window() {
            compare(app.width, 1280)
            compare(app.height, 776)
            verify(app.visible)
            compare(app.title, "VELANTRIX ORDER SCREEN V4")
            tryCompare(app.font, "family", "Onest")
            verify(app.visibility !== Window.FullScreen)
            verify(Qt.colorEqual(app.color, Theme.colorBackgroundSecondary))
            compare(DpiSettings.parentWidth, 1280)
        }

        function test_layout() {
            const c = column()
            compare(c.x, 844)
            compare(c.y, 8)
            compare(c.width, 428)
            compare(c.height, 760)
            compare(receiptPanel().height, 656)
            compare(receiptPanel().width, 428)
            compare(pricePanel().height, 104)
            tryCompare(pricePanel(), "y", 656)
            const promo = findChild(app.contentItem, "mainImage").parent
            compare(promo.width, 1280)
            compare(promo.height, 776)
        }

        function test_resize() {
            app.width = 1100
            tryCompare(DpiSettings, "parentWidth", 1100)
            tryCompare(column(), "x", 1100 - 428 - 8)
            compare(findChild(app.contentItem, "mainImage").parent.width, 1100)
            app.height = 700
            tryCompare(column(), "height", 684)
            compare(pricePanel().height, 104)
            compare(receiptPanel().height, 580)
            compare(versionLabel().y, 680)
            app.height = 776
            app.width = 1280
            tryCompare(column(), "x", 844)
            tryCompare(DpiSettings, "parentWidth", 1280)
        }

        function test_versionLabel() {
            const label = versionLabel()
            verify(label)
            compare(label.text, "Версия приложения 1.2.0-66-stable")
            compare(label.x, 10)
            compare(label.y, 756)
            compare(label.font.pixelSize, 12)
            compare(label.font.weight, Font.Normal)
            verify(Qt.colorEqual(label.color, Theme.colorTextCaption))
        }

        function test_dialogsShareTheContentItem() {
            compare(waitingDialog().backgroundItem, app.contentItem)
            compare(paymentDialog().backgroundItem, app.contentItem)
            compare(qrPaymentDialog().backgroundItem, app.contentItem)
            compare(waitingDialog().appIp, AppCore.networkService.avaliableIps)
            verify(waitingDialog().appIp.length >= 1)
        }

        function test_waitingDialogFollowsConnections() {
            verify(waitingDialog().opened)
            AppCore.networkService.terminalConnected()
            tryCompare(waitingDialog(), "visible", false)
            AppCore.networkService.terminalConnected()
            verify(!waitingDialog().visible)
            AppCore.networkService.terminalDisconnected()
            tryCompare(waitingDialog(), "opened", true)
            AppCore.networkService.terminalDisconnected()
            verify(waitingDialog().opened)
        }

        function test_paymentDialogs() {
            AppCore.appEnv.showPaymentDialog()
            tryCompare(paymentDialog(), "opened", true)
            verify(!qrPaymentDialog().visible)
            AppCore.appEnv.showPaymentDialog()
            verify(paymentDialog().opened)
            AppCore.appEnv.showQRPaymentDialog()
            tryCompare(qrPaymentDialog(), "opened", true)
            tryCompare(paymentDialog(), "visible", false)
            AppCore.appEnv.showPaymentDialog()
            tryCompare(paymentDialog(), "opened", true)
            tryCompare(qrPaymentDialog(), "visible", false)
            AppCore.appEnv.closePaymentDialogs()
            tryCompare(paymentDialog(), "visible", false)
            AppCore.appEnv.closePaymentDialogs()
            verify(!paymentDialog().visible && !qrPaymentDialog().visible)
        }

        function test_connectionsLeavePaymentDialogs() {
            AppCore.appEnv.showQRPaymentDialog()
            tryCompare(qrPaymentDialog(), "opened", true)
            AppCore.networkService.terminalConnected()
            tryCompare(waitingDialog(), "visible", false)
            verify(qrPaymentDialog().opened)
            AppCore.networkService.terminalDisconnected()
            tryCompare(waitingDialog(), "opened", true)
            verify(qrPaymentDialog().opened)
            AppCore.appEnv.closePaymentDialogs()
            verify(waitingDialog().opened)
        }

        function test_paymentBindings() {
            const order = AppCore.appEnv.order
            order.receiptPaymentAmount = 12000
            order.receiptPaymentDiscount = -1200
            order.replenishmentBonus = 600
            order.qrCodeTable = "data:image/png;base64,"
            AppCore.appEnv.showQRPaymentDialog()
            tryCompare(qrPaymentDialog(), "opened", true)
            compare(qrPaymentDialog().amount, 12000)
            compare(qrPaymentDialog().discount, -1200)
            compare(qrPaymentDialog().bonus, 600)
            compare(qrPaymentDialog().qrCodeTable, "data:image/png;base64,")
            order.replenishmentBonus = 35000
            compare(qrPaymentDialog().bonus, 35000)
            compare(paymentDialog().amount, 12000)
            order.receiptPaymentAmount = 0
            order.qrCodeTable = ""
            compare(qrPaymentDialog().amount, 0)
            verify(!findChild(qrPaymentDialog().contentItem, "codeCard").visible)
        }

        function test_fiveTapsWhilePayingStartNoDemo() {
            AppCore.appEnv.showPaymentDialog()
            tryCompare(paymentDialog(), "opened", true)
            const before = findChild(app.contentItem, "itemsView").count
            for (let i = 0; i < 5; ++i)
                tap(20, 20)
            wait(200)
            verify(waitingDialog().opened)
            verify(paymentDialog().opened)
            compare(findChild(app.contentItem, "itemsView").count, before)
        }

        function test_tapsCountOnlyWhileWaiting() {
            AppCore.networkService.terminalConnected()
            tryCompare(waitingDialog(), "visible", false)
            AppCore.appEnv.showPaymentDialog()
            tryCompare(paymentDialog(), "opened", true)
            for (let i = 0; i < 6; ++i)
                tap(640, 388)
            compare(waitingDialog().tapCount, 0)
            verify(paymentDialog().opened)
        }

        function test_zz_demo() {
            const list = findChild(app.contentItem, "itemsView")
            for (let i = 0; i < 4; ++i)
                tap(640, 388)
            verify(waitingDialog().opened)
            tap(30, 700)
            tryCompare(waitingDialog(), "visible", false)
            tryCompare(list, "count", 4)

            const clientView = list.parent.children[0]
            tryVerify(() => clientView.visible)
            compare(findChild(clientView, "clientName").text, "Мария Соколова")
            compare(findChild(clientView, "bonusCount").text, "350,00")
            compare(findChild(clientView, "discount").text, "Постоянный гость (10 %)")
            compare(list.height, 504)

            tryVerify(() => list.itemAtIndex(3))
            const first = list.itemAtIndex(0)
            compare(findChild(first, "title").text, "Капучино 0,3 л")
            compare(findChild(first, "price").text, "2 x 220,00")
            compare(findChild(first, "total").text, "396,00")
            verify(Qt.colorEqual(findChild(first, "total").color, Theme.colorTextPrimary))
            const chip = findChild(first, "recipeChanges").children[0]
            compare(chip.children[0].text, "Овсяное молоко x1")
            compare(findChild(list.itemAtIndex(1), "title").text, "Круассан с миндалём")
            compare(findChild(list.itemAtIndex(1), "total").text, "171,00")
            compare(findChild(list.itemAtIndex(3), "title").text, "Лимонад малина-мята, 0,5 л")

            compare(findChild(pricePanel(), "toPayAmount").text, "1 017,00")
            compare(findChild(pricePanel(), "discountValue").text, "10% (113,00)")
            verify(!findChild(pricePanel(), "bonusColumn").visible)

            // A later disconnection opens the dialog again.
            AppCore.networkService.terminalDisconnected()
            tryCompare(waitingDialog(), "opened", true)
        }
    }
}
