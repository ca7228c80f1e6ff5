import QtQuick
import "internal"

// The technical-support panel. Every action goes to the host as a signal; the host decides when
// the data-removal confirmation and the remote-control dialog open.
Column {
    id: _widget

    property string acceptText: qsTr("Продолжить (%1)").arg(timerCount)
    property string domain: ""
    property string email: ""
    property bool enableRemote: true
    property var networkInfo
    property string partner: ""
    property string pointName: ""
    readonly property RemoteControlDialog remoteDialog: _remoteDialog
    property string supportPhone: ""
    property string terminalName: ""
    property int timerCount: 5
    property string versioName: ""
    property bool visibleExitButton: false
    property bool visibleRemoveButton: false

    signal allStopAndRemove
    signal backClicked
    signal logoutClicked
    signal openRemoveDialogClicked
    signal remoteClicked
    signal remoteDialogClosed
    signal sendDbClicked(var next)

    function openAnswerDialog() {
        _statusDialog.open()
    }

    spacing: 0

    PagePanel {
        id: _body
        page: _widget
        color: Theme.colorBackgroundPrimary

        PageHeader {
            x: DpiSettings.scaling(24)
            y: DpiSettings.scaling(24)
            height: DpiSettings.scaling(48)
            fixedBackColor: false
            title: qsTr("Техническая поддержка")
            titleWeight: Font.Bold
            onBackClicked: _widget.backClicked()
        }

        SupportView {
            x: DpiSettings.scaling(24)
            y: DpiSettings.scaling(92)
            width: _body.width - DpiSettings.scaling(48)
            height: _body.height - DpiSettings.scaling(92) - DpiSettings.scaling(24)
            domain: _widget.domain
            email: _widget.email
            enableRemote: _widget.enableRemote
            networkInfo: _widget.networkInfo
            partner: _widget.partner
            pointName: _widget.pointName
            terminalName: _widget.terminalName
            versioName: _widget.versioName
            visibleExitButton: _widget.visibleExitButton
            visibleRemoveButton: _widget.visibleRemoveButton
            onRemoteClicked: _widget.remoteClicked()
            onSendDbClicked: next => _widget.sendDbClicked(next)
            onRemoveAllClicked: _widget.openRemoveDialogClicked()
            onLogoutClicked: _widget.logoutClicked()
        }
    }

    SupportPhoneView {
        width: _widget.width
        phone: _widget.supportPhone
        isLogoutVisible: false
    }

    StatusDialog {
        id: _statusDialog
        objectName: "supportdialog.status_dialog"
        isError: true
        text: qsTr("Удалять данные можно только по рекомендации технической поддержки")
        body: qsTr("Вы уверены что хотите продолжить?")
        acceptText: _widget.timerCount !== 0 ? _widget.acceptText : qsTr("Продолжить")
        enableAccept: _widget.timerCount === 0
        onOpened: _timer.start()
        onAccepted: {
            _widget.allStopAndRemove()
            close()
        }
        onRejected: close()
        onClosed: {
            _timer.stop()
            _widget.timerCount = 5
        }
    }

    Timer {
        id: _timer
        interval: 1000
        repeat: true
        onTriggered: {
            if (_widget.timerCount !== 0)
                _widget.timerCount = _widget.timerCount - 1
            else
                stop()
        }
    }

    RemoteControlDialog {
        id: _remoteDialog
        onCloseClicked: {
            close()
            _widget.remoteDialogClosed()
        }
    }
}
