import QtQuick
import QtQuick.Controls.Basic
import "internal"

// One row of a device's settings form: the title and the editor that the setting calls for.
Item {
    id: _delegate

    property var additionalData
    property var body
    property Component cameraPicker: null
    property string componentType: ""
    property string description: ""
    property string error: ""
    property var fieldOptions
    property var fieldType
    property var fileName: body
    property bool isLoading: false
    property bool isRequired: false
    property bool isTitle: false
    property bool onlyVariants: false
    property string title: ""
    property var titleLevel

    readonly property string _bodyText: body === undefined || body === null ? "" : String(body)
    readonly property bool _hasError: error !== ""
    readonly property bool _isPassword: title === "AccessPassword" || title === "UserPassword"

    signal bodyInputed(var value)

    function _optionCount() {
        if (!fieldOptions)
            return 0
        return fieldOptions.length !== undefined ? fieldOptions.length : (fieldOptions.count ?? 0)
    }

    function _editor() {
        if (isTitle)
            return null
        if (fieldType === "bool")
            return checkbox
        if (_optionCount() > 0 || onlyVariants)
            return combobox
        if (fieldType === "qlonglong" || fieldType === "int" || fieldType === "QString") {
            if (componentType === "filePicker")
                return _fileDialog
            if (componentType === "cameraPicker")
                return _choseCamera
            return _textField
        }
        return null
    }

    function _optionIndex() {
        if (!fieldOptions)
            return -1
        for (let i = 0; i < _optionCount(); ++i) {
            const option = fieldOptions.length !== undefined ? fieldOptions[i] : fieldOptions.get(i)
            if (String(option) === _bodyText)
                return i
        }
        return -1
    }

    function _nameFilters() {
        if (additionalData === undefined || additionalData === null)
            return []
        return Array.isArray(additionalData) ? additionalData : [String(additionalData)]
    }

    // A local file's path from the dialog's URL: percent escapes decoded, the leading "/" of an
    // absolute path kept, a drive letter path ("C:/...") without it. Other texts stay as they are.
    function _localPath(urlText) {
        const prefix = "file:///"
        if (!urlText.startsWith(prefix))
            return urlText
        let path = urlText.substring(prefix.length)
        try {
            path = decodeURIComponent(path)
        } catch (e) {
            // A malformed escape is kept as written.
        }
        return /^[A-Za-z]:/.test(path) ? path : "/" + path
    }

    function _fileAccepted(url) {
        const urlText = String(url)
        const value = _localPath(urlText)
        const name = value.substring(value.lastIndexOf("/") + 1)
        fileName = name.substring(name.lastIndexOf("\\") + 1)
        bodyInputed(value)
    }

    width: parent ? parent.width : 0
    height: _row.height

    readonly property FilePickerDialog _dialog: FilePickerDialog {
        objectName: "device_settings.file_dialog"
        title: qsTr("Выберите файл")
        nameFilters: _delegate._nameFilters()
        onAccepted: _delegate._fileAccepted(file)
    }

    Row {
        id: _row
        width: _delegate.width
        spacing: DpiSettings.scaling(16)

        Label {
            id: _titleLabel
            width: DpiSettings.scaling(250)
            height: _delegate.componentType === "cameraPicker"
                    ? DpiSettings.scaling(48)
                    : Math.max(_editorArea.height, implicitHeight, DpiSettings.scaling(24))
                      - (_delegate._hasError ? 16 : 0)
            leftPadding: {
                const level = Number(_delegate.titleLevel)
                return isNaN(level) ? 0 : level * DpiSettings.scaling(20)
            }
            text: DeviceSettingFields.deviceSettingTitle(_delegate.title) + (_delegate.isRequired ? "*" : "")
            textFormat: Text.PlainText
            color: Theme.colorTextPrimary
            font.pixelSize: DpiSettings.fontScaling(14)
            font.bold: _delegate.isTitle
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
        }

        Item {
            id: _editorArea
            width: Math.max(0, _row.width - _titleLabel.width - _row.spacing)
            height: _editorLoader.height
            y: _row.height / 2 - height / 2

            Loader {
                id: _editorLoader
                width: _editorArea.width
                sourceComponent: _delegate._editor()
            }
        }
    }

    component ErrorLine: Label {
        height: _delegate._hasError ? DpiSettings.scaling(16) : 0
        visible: _delegate._hasError
        text: _delegate.error
        textFormat: Text.PlainText
        color: Theme.colorRed
        font.pixelSize: DpiSettings.fontScaling(12)
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    Component {
        id: _textField

        Row {
            KXTextInput {
                id: _input
                width: DpiSettings.scaling(300)
                backgroundColor: Theme.colorBackgroundMain
                fieldHeight: DpiSettings.scaling(44)
                text: _delegate._bodyText
                textField.inputMethodHints: _delegate.fieldType === "QString" ? Qt.ImhNone : Qt.ImhDigitsOnly
                echoMode: _delegate._isPassword ? TextInput.Password : TextInput.Normal
                footerText: _delegate.error
                // Set, not bound: the input clears its error on every user edit itself.
                Component.onCompleted: isError = _delegate._hasError
                onEditingFinished: _delegate.bodyInputed(text)

                Connections {
                    target: _delegate

                    function onErrorChanged() {
                        _input.isError = _delegate._hasError
                    }
                }
            }
        }
    }

    Component {
        id: checkbox

        Row {
            spacing: DpiSettings.scaling(8)

            KXCheckBox {
                id: _checkBox
                checked: Boolean(_delegate.body)
                isError: _delegate._hasError
                onClicked: _delegate.bodyInputed(checked)
            }

            Label {
                width: Math.max(0, _editorArea.width - _checkBox.width - parent.spacing)
                anchors.verticalCenter: _checkBox.verticalCenter
                text: _delegate.error
                textFormat: Text.PlainText
                color: Theme.colorRed
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }
        }
    }

    Component {
        id: combobox

        Row {
            spacing: DpiSettings.scaling(12)

            Column {
                id: _comboColumn
                spacing: DpiSettings.scaling(4)

                KXComboBox {
                    backgroundColor: Theme.colorBackgroundMain
                    width: DpiSettings.scaling(300)
                    model: _delegate.fieldOptions
                    currentIndex: _delegate._optionIndex()
                    isError: _delegate._hasError
                    onActivated: _delegate.bodyInputed(currentText)
                }

                ErrorLine {
                    width: _comboColumn.width
                }
            }

            KXWaiter {
                width: DpiSettings.scaling(36)
                height: DpiSettings.scaling(36)
                anchors.verticalCenter: parent.verticalCenter
                visible: _delegate.isLoading
            }
        }
    }

    Component {
        id: _fileDialog

        Row {
            spacing: DpiSettings.scaling(12)

            TextButton {
                size: "s"
                type: "system"
                text: _delegate.fileName === undefined || _delegate.fileName === null || _delegate.fileName === ""
                      ? qsTr("Выбрать файл") : String(_delegate.fileName)
                textFormat: Text.PlainText
                onClicked: _dialog.open()
            }

            ErrorLine {
                width: _editorArea.width
            }
        }
    }

    Component {
        id: _choseCamera

        Column {
            spacing: DpiSettings.scaling(4)

            Loader {
                id: _cameraLoader
                width: DpiSettings.scaling(400)
                sourceComponent: _delegate.cameraPicker
                onLoaded: {
                    if ("body" in item)
                        item.body = Qt.binding(() => _delegate.body)
                    if (item.changedCamera)
                        item.changedCamera.connect(value => _delegate.bodyInputed(value))
                }
            }

            ErrorLine {
                width: _editorArea.width
            }
        }
    }
}
