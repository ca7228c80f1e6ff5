import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

Rectangle {
    id: _root

    property string code: _otp.password
    property string errorText: ""

    readonly property bool _hasErrorText: errorText.trim() !== ""
    property bool _rejecting: false

    signal input(string code)
    signal supportClicked
    signal exitClicked

    function inputKeyboard(event) {
        if (typeof event !== "number")
            return
        if (event >= Qt.Key_0 && event <= Qt.Key_9)
            _otp.addLetter(String.fromCharCode(event))
        else if (event === Qt.Key_Backspace)
            _otp.popLetter()
    }

    function clearCode() {
        for (let i = 0; i < 4; ++i)
            _otp.popLetter()
    }

    function errorCode() {
        if (_rejecting)
            return
        _rejecting = true
        _errorSequence.start()
    }

    function showWaiter() {
        _waiter.visible = true
    }

    function hideWaiter() {
        _waiter.visible = false
    }

    function disableNumpad() {
        _numpad.enabled = false
    }

    function enableNumpad() {
        _numpad.enabled = true
    }

    color: Theme.colorBackgroundPrimary
    radius: DpiSettings.scaling(12)

    SequentialAnimation {
        id: _errorSequence

        SequentialAnimation {
            loops: 4

            NumberAnimation {
                target: _shake
                property: "x"
                to: 10
                duration: 50
            }
            NumberAnimation {
                target: _shake
                property: "x"
                to: 0
                duration: 50
            }
        }
        PauseAnimation {
            duration: 1000
        }

        onFinished: {
            _otp.reset()
            _root._rejecting = false
            _root.errorText = ""
        }
    }

    ColumnLayout {
        id: _column

        x: DpiSettings.scaling(24)
        y: DpiSettings.scaling(24)
        width: _root.width - DpiSettings.scaling(48)
        height: _root.height - DpiSettings.scaling(48)
        spacing: 0

        Label {
            Layout.fillWidth: true
            Layout.preferredHeight: DpiSettings.scaling(48)
            text: qsTr("Введите код авторизации")
            color: Theme.colorTextPrimary
            font.pixelSize: DpiSettings.fontScaling(16)
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        Item {
            Layout.fillWidth: true
            Layout.topMargin: DpiSettings.scaling(24)
            Layout.preferredHeight: _otp.height

            KXOTPInput {
                id: _otp
                objectName: "logincodewidget.code"
                x: (parent.width - width) / 2
                isError: _root._hasErrorText || _root._rejecting
                transform: Translate {
                    id: _shake
                }
                onFilled: _root.input(password)
            }
        }

        Label {
            objectName: "logincodewidget.error"
            Layout.fillWidth: true
            Layout.topMargin: DpiSettings.scaling(20)
            Layout.preferredHeight: DpiSettings.scaling(24)
            text: _root.errorText
            textFormat: Text.PlainText
            color: Theme.colorRed
            font.pixelSize: 16
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
            opacity: _root._hasErrorText ? 1 : 0
        }

        Item {
            id: _keypadArea
            objectName: "logincodewidget.keypad_area"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: DpiSettings.scaling(20)
            Layout.minimumHeight: 0
            Layout.preferredHeight: _numpad.implicitHeight
            Layout.maximumHeight: _numpad.implicitHeight

            Numpad {
                id: _numpad
                objectName: "logincodewidget.numpad"
                x: (_keypadArea.width - width) / 2
                enableComma: false
                transformOrigin: Item.Top
                scale: _numpad.implicitHeight > 0 ? Math.min(1, _keypadArea.height / _numpad.implicitHeight) : 1
                opacity: _waiter.visible ? 0.3 : 1
                onNumpadClicked: num => _otp.addLetter(String(num))
                onDeleteClicked: {
                    _root.errorText = ""
                    _otp.popLetter()
                }
            }

            KXWaiter {
                id: _waiter
                objectName: "logincodewidget.waiter"
                width: DpiSettings.scaling(60)
                height: DpiSettings.scaling(60)
                x: (_keypadArea.width - width) / 2
                y: _numpad.height * _numpad.scale / 2 - height / 2
                visible: false
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 0
        }

        Column {
            Layout.fillWidth: true
            Layout.topMargin: DpiSettings.scaling(20)
            spacing: DpiSettings.scaling(12)

            TextButton {
                objectName: "logincodewidget.support_button"
                width: _column.width
                size: "s"
                type: "stroke"
                text: qsTr("Техническая поддержка")
                beforeIcon: "qrc:/kx3uikit/icons/support-blue.svg"
                onClicked: _root.supportClicked()
            }

            TextButton {
                objectName: "logincodewidget.exit_button"
                width: _column.width
                size: "s"
                type: "attention-stroke"
                text: qsTr("Выйти из приложения")
                beforeIcon: "qrc:/kx3uikit/icons/logout-red.svg"
                onClicked: _root.exitClicked()
            }
        }
    }
}
