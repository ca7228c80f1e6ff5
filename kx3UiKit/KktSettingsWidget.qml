import QtQuick
import QtQuick.Controls.Basic

Item {
    id: _page

    required property var crud
    required property var devicesModel
    required property var remoteDevicesModel
    required property var settingsModel
    required property var taskModel

    readonly property bool _busy: !!(crud && crud.busy)

    signal closeShiftClicked(string uuid)
    signal massOperationClicked(string uuid)
    signal ofdDiagnosticsClicked(string uuid, var next)
    signal openShiftClicked(string uuid)
    signal repeatTaskClicked(string uuid)
    signal syncTime(string uuid)
    signal taskManagerClicked
    signal xReportClicked(string uuid)

    // Each view is on the stack at most once; pushing one that is there changes nothing.
    function _show(view) {
        if (_stack.find(item => item === view) === null)
            _stack.push(view)
    }

    // Cleared when the page goes: a `next` called after that does nothing.
    readonly property var _live: ({ value: true })

    // The host may call it at once or later, as often as it likes. Invalid JSON throws to the caller.
    function _diagnosticsCallback() {
        const live = _live
        return function (text) {
            if (!live.value)
                return
            const data = JSON.parse(text)
            _diagnostics.ofdData = data
            _page._show(_diagnostics)
        }
    }

    function _ofdField(name, fallback) {
        const data = _diagnostics.ofdData
        if (data === null || typeof data !== "object" || Array.isArray(data))
            return fallback
        const value = data[name]
        return value === undefined || value === null ? fallback : value
    }

    enabled: !_busy
    Component.onDestruction: _live.value = false

    StackView {
        id: _stack

        width: _page.width
        height: _page.height
        clip: true
        initialItem: _kktsView
    }

    KktsView {
        id: _kktsView

        visible: false
        model: _page.devicesModel
        remoteModel: _page.remoteDevicesModel
        onAddClicked: _page.crud.add()
        onEditClicked: uuid => _page.crud.edit(uuid)
        onRemoveClicked: (uuid, name) => {
            _removeDialog.uuid = uuid
            _removeDialog.name = name
            _removeDialog.open()
        }
        onOpenShiftClicked: uuid => _page.openShiftClicked(uuid)
        onCloseShiftClicked: uuid => _page.closeShiftClicked(uuid)
        onXReportClicked: uuid => _page.xReportClicked(uuid)
        onMassOperationClicked: uuid => _page.massOperationClicked(uuid)
        onSyncTime: uuid => _page.syncTime(uuid)
        onOfdDiagnosticsClicked: uuid => _page.ofdDiagnosticsClicked(uuid, _page._diagnosticsCallback())
        onTaskManagerClicked: {
            _page.taskManagerClicked()
            _page._show(_taskManager)
        }
    }

    KktsDiagnosticsView {
        id: _diagnostics

        property var ofdData: null

        visible: false
        width: _stack.width
        height: _stack.height
        notSentCount: _page._ofdField("notSentCount", 0)
        notSentFirstDocNumber: _page._ofdField("notSentFirstDocNumber", 0)
        notSentFirstDocDateTime: _page._ofdField("notSentFirstDocDateTime", "")
        networkCode: _page._ofdField("networkCode", 0)
        networkDescription: _page._ofdField("networkDescription", "")
        ofdCode: _page._ofdField("ofdCode", 0)
        ofdDescription: _page._ofdField("ofdDescription", "")
        fnCode: _page._ofdField("fnCode", 0)
        fnDescription: _page._ofdField("fnDescription", "")
        documentNumber: _page._ofdField("documentNumber", 0)
        fnCommandCode: _page._ofdField("fnCommandCode", 0)
        dataForSendIsEmpty: _page._ofdField("dataForSendIsEmpty", false)
        lastSuccessConnectionDateTime: _page._ofdField("lastSuccessConnectionDateTime", "")
        lastSuccessKeysUpdate: _page._ofdField("lastSuccessKeysUpdate", "")
        onBackClicked: _stack.pop()
    }

    DeviceSettingsView {
        id: _settings

        model: _page.settingsModel
        onBackClicked: {
            _page.crud.stopUpdateSettings()
            _stack.pop()
        }
        onSaveClicked: needCheck => _page.crud.save(needCheck)
    }

    KktTaskManagerWidget {
        id: _taskManager

        visible: false
        model: _page.taskModel
        onBackClicked: _stack.pop(null)
        onRepeatTaskClicked: uuid => _page.repeatTaskClicked(uuid)
    }

    Connections {
        target: _page.crud
        ignoreUnknownSignals: true

        function onSettingsRequested(title) {
            _settings.title = title
            _page._show(_settings)
        }

        function onCloseSettingsRequested() {
            if (_stack.currentItem === _settings)
                _stack.pop()
        }
    }

    StatusDialog {
        id: _removeDialog

        property string name: ""
        property string uuid: ""

        objectName: "settingspage.status_dialog"
        isError: true
        // Markup of our own around the escaped name: the name shows as typed.
        text: "<span>" + UiUtils._escapeMarkup(qsTr("Вы действительно хотите удалить %1?").arg(name)) + "</span>"
        acceptText: qsTr("Удалить")
        acceptType: "attention"
        enableAccept: !_page._busy
        onAccepted: {
            if (!_page._busy)
                _page.crud.remove(uuid)
        }
    }
}
