import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts

// The terminal's support information and the support actions.
Item {
    id: _view

    property string domain: ""
    property string email: ""
    property bool enableAllDelete: true
    property bool enableRemote: true
    property bool enableSendLogs: true
    property var networkInfo: []
    property string partner: ""
    property string pointName: ""
    property string terminalName: ""
    property string versioName: ""
    property bool visibleExitButton: false
    property bool visibleRemoveButton: false

    readonly property bool _removeAllVisible: visibleRemoveButton && enableAllDelete
    // Each send has its own waiter session: a late call of an earlier `next` closes nothing.
    property int _sendSession: 0
    // Cleared when the view goes: a `next` called after that does nothing.
    readonly property var _live: ({ value: true })

    signal logoutClicked
    signal remoteClicked
    signal removeAllClicked
    signal sendDbClicked(var next)
    signal sendLogsClicked

    function _networksText(networks): string {
        if (!Array.isArray(networks))
            return ""
        let text = ""
        for (const network of networks) {
            if (network !== null && typeof network === "object")
                text += `${network.name}: ${network.ip}, ${network.mask}\n`
        }
        return text
    }

    function _sendDb() {
        const session = ++_sendSession
        const live = _live
        _waiterPopup.open()
        sendDbClicked(function () {
            if (live.value && session === _view._sendSession)
                _waiterPopup.close()
        })
    }

    Component.onDestruction: _live.value = false

    Flickable {
        id: _information
        width: _view.width
        height: _view.height - _buttons.height - DpiSettings.scaling(12)
        contentWidth: width
        contentHeight: _rows.height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        clip: true

        ColumnLayout {
            id: _rows
            width: _information.width
            spacing: DpiSettings.scaling(12)

            KXTitleValueText {
                title: qsTr("Домен")
                value: _view.domain
            }

            Row {
                Layout.fillWidth: true
                Layout.maximumWidth: _rows.width

                KXTitleValueText {
                    width: parent.width / 2
                    title: qsTr("Имя точки")
                    value: _view.pointName
                }

                KXTitleValueText {
                    title: qsTr("Название терминала")
                    value: _view.terminalName
                }
            }

            KXTitleValueText {
                title: qsTr("Партнёр")
                value: _view.partner
                visible: value !== ""
            }

            KXTitleValueText {
                title: qsTr("E-mail")
                value: _view.email
                visible: value !== ""
            }

            KXTitleValueText {
                title: qsTr("Версия приложения")
                value: _view.versioName
            }

            KXTitleValueText {
                title: qsTr("Сети")
                value: _view._networksText(_view.networkInfo)
                visible: value !== ""
                clip: true
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }

    Column {
        id: _buttons
        y: _view.height - height
        width: _view.width
        spacing: DpiSettings.scaling(12)

        TextButton {
            width: _buttons.width
            text: qsTr("Удаленный доступ")
            type: "primary"
            size: "xs"
            beforeIcon: "qrc:/kx3uikit/icons/world-white.svg"
            visible: _view.enableRemote
            onClicked: _view.remoteClicked()
        }

        TextButton {
            width: _buttons.width
            text: qsTr("Отправить БД")
            type: "primary"
            size: "xs"
            visible: _view.visibleRemoveButton
            onClicked: _view._sendDb()
        }

        Row {
            width: _buttons.width
            spacing: DpiSettings.scaling(12)
            visible: _view._removeAllVisible || _view.visibleExitButton

            TextButton {
                objectName: "supportdialog.remove_db_button"
                width: _view.visibleExitButton ? _buttons.width / 2 - DpiSettings.scaling(6) : _buttons.width
                text: qsTr("Удалить все данные")
                type: "attention"
                size: "xs"
                beforeIcon: "qrc:/kx3uikit/icons/trash-white.svg"
                visible: _view._removeAllVisible
                onClicked: _view.removeAllClicked()
            }

            TextButton {
                width: _view._removeAllVisible ? _buttons.width / 2 - DpiSettings.scaling(6) : _buttons.width
                text: qsTr("Выйти из приложения")
                type: "attention-stroke"
                size: "xs"
                beforeIcon: "qrc:/kx3uikit/icons/logout-red.svg"
                visible: _view.visibleExitButton
                onClicked: _view.logoutClicked()
            }
        }
    }

    Popup {
        id: _waiterPopup
        parent: Overlay.overlay
        x: ((parent ? parent.width : 0) - width) / 2
        y: ((parent ? parent.height : 0) - height) / 2
        width: DpiSettings.scaling(120)
        height: DpiSettings.scaling(120)
        padding: 0
        modal: true
        closePolicy: Popup.NoAutoClose
        background: Item {}
        contentItem: KXWaiter {}
    }
}
