import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic
import kx3UiKit
import kx3App

// The order screen: promo pictures over the whole window, the receipt and the totals at the
// right edge, the version at the bottom left, and the waiting and payment dialogs.
ApplicationWindow {
    id: _app

    width: 1280
    height: 776
    visible: true
    title: qsTr("VELANTRIX ORDER SCREEN V4")
    font.family: _fonts.onest
    visibility: AppCore.appEnv.useFullScreen ? Window.FullScreen : Window.AutomaticVisibility
    // The window's own clear colour, not an item over the whole window: every frame is drawn
    // in full, and a software renderer pays for each pixel of such an item.
    color: Theme.colorBackgroundSecondary

    Binding {
        target: DpiSettings
        property: "parentWidth"
        value: _app.width
    }

    KXFonts {
        id: _fonts
    }

    Component.onCompleted: _waitingDialog.open()

    PromoImages {
        width: parent.width
        height: parent.height
        images: AppCore.appEnv.promoImagesToShow
    }

    Connections {
        target: AppCore.networkService

        function onTerminalConnected() {
            _waitingDialog.close()
        }

        function onTerminalDisconnected() {
            _waitingDialog.open()
        }
    }

    KXWaitingDialog {
        id: _waitingDialog

        backgroundItem: _app.contentItem
        appIp: AppCore.networkService.avaliableIps

        onDemoRequested: {
            // A payment under way is never replaced by the sample order.
            if (_paymentDialog.visible || _qrPaymentDialog.visible)
                return
            AppCore.networkService.startDemo()
            _waitingDialog.close()
        }
    }

    Column {
        x: parent.width - width - DpiSettings.scaling(8)
        y: DpiSettings.scaling(8)
        width: DpiSettings.scaling(428)
        height: parent.height - DpiSettings.scaling(16)

        ReceiptItemsWidget {
            width: parent.width
            height: parent.height - _orderPrice.height
            receiptItemsModel: AppCore.appEnv.receiptItemModel
            clientUuid: AppCore.appEnv.client.uuid
            clientName: AppCore.appEnv.client.clientName
            clientLastName: AppCore.appEnv.client.clientLastName
            discountName: AppCore.appEnv.client.discountName
            discountPercent: AppCore.appEnv.client.discountPercent
            bonusCount: AppCore.appEnv.client.bonusCount
            logo: AppCore.appEnv.logo
        }

        OrderPriceWidget {
            id: _orderPrice

            width: parent.width
            height: DpiSettings.scaling(104)
            toPaymentAmount: AppCore.appEnv.order.totalAmount
            discountAmount: AppCore.appEnv.order.discount
            discountPercentAmount: AppCore.appEnv.order.discountPercent
            bonusExpense: AppCore.appEnv.order.expenseBonusCount
        }
    }

    Label {
        x: DpiSettings.scaling(10)
        y: parent.height - DpiSettings.scaling(20)
        font.pixelSize: DpiSettings.scaling(12)
        font.weight: Font.Normal
        color: Theme.colorTextCaption
        text: qsTr("Версия приложения %1").arg(AppCore.appEnv.longVersionString)
    }

    Connections {
        target: AppCore.appEnv

        function onClosePaymentDialogs() {
            if (_qrPaymentDialog.opened)
                _qrPaymentDialog.close()
            if (_paymentDialog.opened)
                _paymentDialog.close()
        }

        function onShowQRPaymentDialog() {
            if (_paymentDialog.opened)
                _paymentDialog.close()
            if (!_qrPaymentDialog.opened)
                _qrPaymentDialog.open()
        }

        function onShowPaymentDialog() {
            if (_qrPaymentDialog.opened)
                _qrPaymentDialog.close()
            if (!_paymentDialog.opened)
                _paymentDialog.open()
        }
    }

    QRPaymentDialog {
        id: _qrPaymentDialog

        backgroundItem: _app.contentItem
        qrCodeTable: AppCore.appEnv.order.qrCodeTable
        amount: AppCore.appEnv.order.receiptPaymentAmount
        discount: AppCore.appEnv.order.receiptPaymentDiscount
        bonus: AppCore.appEnv.order.replenishmentBonus
    }

    PaymentDialog {
        id: _paymentDialog

        backgroundItem: _app.contentItem
        amount: AppCore.appEnv.order.receiptPaymentAmount
    }
}
