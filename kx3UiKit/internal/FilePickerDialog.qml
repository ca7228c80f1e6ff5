import QtQuick
import QtQuick.Dialogs

// A file dialog that works under a plain QGuiApplication: the platform's own where it has one,
// else Qt Quick's. Like Qt's file dialogs it reports the chosen file through `file` and `accepted`.
QtObject {
    id: _picker

    property url file
    property var nameFilters: []
    property alias selectedFile: _picker.file
    property string title: ""
    readonly property bool visible: _dialog.visible

    signal accepted
    signal rejected

    function open() {
        _dialog.open()
    }

    function close() {
        _dialog.close()
    }

    readonly property FileDialog _dialog: FileDialog {
        title: _picker.title
        nameFilters: _picker.nameFilters
        onAccepted: {
            _picker.file = selectedFile
            _picker.accepted()
        }
        onRejected: _picker.rejected()
    }
}
