import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import "internal"

// The support panel as a modal side panel sliding in at the window's right edge.
Dialog {
    id: _dialog

    property Item backgroundItem: ApplicationWindow.contentItem
    property string domain: ""
    property string email: ""
    property bool enableRemote: true
    property var networkInfo
    property string partner: ""
    property string pointName: ""
    readonly property RemoteControlDialog remoteDialog: _supportWidget.remoteDialog
    property string supportPhone: ""
    property string terminalName: ""
    property string versioName: ""
    property bool visibleExitButton: false
    property bool visibleRemoveButton: false

    readonly property real _openX: (parent ? parent.width : 0) - width - DpiSettings.scaling(8)

    signal allStopAndRemove
    signal logoutClicked
    signal openRemoveDialogClicked
    signal remoteClicked
    signal remoteDialogClosed
    signal sendDbClicked(var next)

    function openAnswerDialog() {
        _supportWidget.openAnswerDialog()
    }

    objectName: "supportdialog"
    parent: Overlay.overlay
    modal: true
    dim: true
    padding: 0
    width: DpiSettings.scaling(428)
    height: Math.min(DpiSettings.scaling(760), (parent ? parent.height : 0) - DpiSettings.scaling(16))

    enter: Transition {
        NumberAnimation {
            property: "x"
            from: _dialog.parent ? _dialog.parent.width : 0
            to: _dialog._openX
            duration: 200
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "x"
            from: _dialog._openX
            to: _dialog.parent ? _dialog.parent.width : 0
            duration: 200
        }
    }

    background: Item {}

    Overlay.modal: BlurredDimmer {
        source: _dialog.backgroundItem
        stretched: true
    }

    contentItem: SupportWidget {
        id: _supportWidget
        domain: _dialog.domain
        email: _dialog.email
        enableRemote: _dialog.enableRemote
        networkInfo: _dialog.networkInfo
        partner: _dialog.partner
        pointName: _dialog.pointName
        supportPhone: _dialog.supportPhone
        terminalName: _dialog.terminalName
        versioName: _dialog.versioName
        visibleExitButton: _dialog.visibleExitButton
        visibleRemoveButton: _dialog.visibleRemoveButton
        onAllStopAndRemove: _dialog.allStopAndRemove()
        onBackClicked: _dialog.reject()
        onLogoutClicked: _dialog.logoutClicked()
        onOpenRemoveDialogClicked: _dialog.openRemoveDialogClicked()
        onRemoteClicked: _dialog.remoteClicked()
        onRemoteDialogClosed: _dialog.remoteDialogClosed()
        onSendDbClicked: next => _dialog.sendDbClicked(next)
    }
}
