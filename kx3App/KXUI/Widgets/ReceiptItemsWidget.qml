import QtQuick
import QtQuick.Controls.Basic
import kx3UiKit
import kx3App
import "../UIKit"

// The receipt card: the logo and a welcome text while the receipt is empty, else the guest
// header over the list of receipt lines.
Rectangle {
    id: _widget

    property var receiptItemsModel
    property string clientUuid
    property string clientName
    property string clientLastName
    property string discountName
    property real discountPercent: 0
    property real bonusCount: 0
    property var logo

    radius: DpiSettings.scaling(12)
    color: Theme.colorBackgroundPrimary

    Column {
        id: _welcomeView

        objectName: "welcomeView"
        x: DpiSettings.scaling(24)
        y: (_widget.height - height) / 2
        width: _widget.width - DpiSettings.scaling(48)
        spacing: DpiSettings.scaling(40)
        visible: _itemsView.count === 0

        // Qt 6.4's linter cannot follow directory imports inside the resources.
        // qmllint disable
        RemoteImage {
            objectName: "logo"
            x: (_welcomeView.width - width) / 2
            width: DpiSettings.scaling(168)
            height: DpiSettings.scaling(88)
            fillMode: Image.PreserveAspectFit
            address: typeof _widget.logo === "string" ? _widget.logo : ""
        }
        // qmllint enable

        Label {
            objectName: "welcomeText"
            width: _welcomeView.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: DpiSettings.scaling(24)
            font.weight: Font.DemiBold
            color: Theme.colorTextPrimary
            text: qsTr("Добро пожаловать!")
        }
    }

    Column {
        objectName: "receiptView"
        x: DpiSettings.scaling(24)
        y: DpiSettings.scaling(24)
        width: _widget.width - DpiSettings.scaling(48)
        spacing: DpiSettings.scaling(18)
        visible: _itemsView.count > 0

        ClientInfoView {
            id: _clientInfoView

            width: parent.width
            clientUuid: _widget.clientUuid
            clientName: _widget.clientName
            clientLastName: _widget.clientLastName
            discountName: _widget.discountName
            discountPercent: _widget.discountPercent
            bonusCount: _widget.bonusCount
        }

        ListView {
            id: _itemsView

            objectName: "itemsView"
            width: parent.width
            height: _widget.clientUuid !== "" ? _widget.height - DpiSettings.scaling(152)
                                              : _widget.height - DpiSettings.scaling(48)
            model: _widget.receiptItemsModel
            spacing: DpiSettings.scaling(10)
            clip: true
            // No rows built ahead beyond the edges: those are built asynchronously, and the
            // reset at a disconnection made Qt cancel a pending one by its old row
            // ("DelegateModel::cancel: index out range"). Rows in view are built at once.
            cacheBuffer: 0

            delegate: ItemViewDelegate {
                width: ListView.view.width - DpiSettings.scaling(12)
            }
        }
    }
}
