import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import kx3UiKit
import "../UIKit"

// The shell of the two payment dialogs: a modal card in the middle of the window over the
// blurred window, which the guest cannot close. The dialogs declare what the card shows.
Dialog {
    id: _dialog

    property Item backgroundItem
    property int amount: 0
    property string currency: "₽"
    // The card's pictures load with the dialog's first opening, not with the window.
    property bool _shown: false

    parent: Overlay.overlay
    x: (parent ? parent.width : 0) / 2 - width / 2
    y: (parent ? parent.height : 0) / 2 - height / 2
    width: DpiSettings.scaling(428)
    padding: 0
    modal: true
    dim: true
    closePolicy: Popup.NoAutoClose
    background: Item {}

    onAboutToShow: _shown = true

    // Qt 6.4's linter cannot follow directory imports inside the resources.
    // qmllint disable
    readonly property BackdropBlur _backdrop: BackdropBlur {
        source: _dialog.backgroundItem
    }

    Overlay.modal: BackdropDimmer {
        blur: _dialog._backdrop
        blurOnTop: true
    }
    // qmllint enable

    contentItem: Rectangle {
        radius: DpiSettings.scaling(12)
        color: Theme.colorBackgroundPrimary
    }
}
