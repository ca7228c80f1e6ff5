import QtQuick
import QtQuick.Controls.Basic

Rectangle {
    id: _root

    property alias domain: _domainInput.text
    readonly property KXTextInput domainInput: _domainInput
    property bool isLoading: false
    property string language: ""
    property string statusText: ""
    property string advAuthStatusText: ""

    signal signInClicked
    signal selectLanguageClicked

    function reset() {
        _domainInput.isError = false
    }

    color: Theme.colorBackgroundPrimary
    radius: DpiSettings.scaling(12)

    Column {
        id: _column

        x: DpiSettings.scaling(24)
        y: DpiSettings.scaling(24)
        width: _root.width - DpiSettings.scaling(48)
        spacing: DpiSettings.scaling(20)

        Label {
            width: _column.width
            text: qsTr("Введите данные для входа")
            color: Theme.colorTextPrimary
            font.pixelSize: DpiSettings.fontScaling(16)
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }

        Item {
            width: _column.width
            height: 1
        }

        KXTextInput {
            id: _domainInput
            objectName: "authpage.domain_input"
            width: _column.width
            enabled: !_root.isLoading
            backgroundColor: Theme.colorBackgroundSecondary
            placeholderText: qsTr("Домен")
            placeholderTextColor: Theme.colorTextSecondary
            footerText: qsTr("Обязательное поле")
            afterIcon: text.trim() !== "" ? "qrc:/kx3uikit/icons/exit-white.svg" : ""
            onAfterIconClicked: reset()
        }

        Item {
            width: _column.width
            height: 1
        }

        TextButton {
            objectName: "authpage.login_button"
            width: _column.width
            size: "l"
            type: "primary"
            text: qsTr("Войти")
            enabled: !_root.isLoading
            onClicked: _root.signInClicked()
        }

        Item {
            width: _column.width
            height: 1
        }

        KXWaiter {
            objectName: "logindomainwidget.waiter"
            anchors.horizontalCenter: parent.horizontalCenter
            width: DpiSettings.scaling(60)
            height: DpiSettings.scaling(60)
            visible: _root.isLoading
        }

        Column {
            objectName: "logindomainwidget.status"
            width: _column.width
            spacing: DpiSettings.scaling(12)
            visible: _root.statusText !== ""

            Label {
                objectName: "logindomainwidget.authstatuslabel"
                width: _column.width
                text: _root.statusText
                textFormat: Text.PlainText
                color: Theme.colorRed
                font.pixelSize: DpiSettings.fontScaling(16)
                font.weight: Font.Normal
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }

            Label {
                objectName: "logindomainwidget.advstatuslabel"
                width: _column.width
                text: _root.advAuthStatusText
                textFormat: Text.PlainText
                color: Theme.colorTextSecondary
                font.pixelSize: DpiSettings.fontScaling(16)
                font.weight: Font.Normal
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.NoWrap
            }
        }
    }

    Rectangle {
        id: _languageRow

        x: DpiSettings.scaling(24)
        y: _root.height - DpiSettings.scaling(24) - height
        width: _root.width - DpiSettings.scaling(48)
        height: DpiSettings.scaling(48)
        color: Theme.colorBackgroundSecondary
        radius: DpiSettings.scaling(8)

        Row {
            x: DpiSettings.scaling(12)
            width: _languageRow.width - DpiSettings.scaling(24)
            height: _languageRow.height
            spacing: DpiSettings.scaling(8)

            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: DpiSettings.scaling(18)
                height: DpiSettings.scaling(18)
                source: "qrc:/kx3uikit/icons/language-gray.svg"
            }

            Label {
                objectName: "logindomainwidget.language"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - DpiSettings.scaling(54)
                text: _root.language
                textFormat: Text.PlainText
                color: Theme.colorTextPrimary
                font.pixelSize: DpiSettings.fontScaling(16)
                font.weight: Font.Normal
            }

            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: DpiSettings.scaling(20)
                height: DpiSettings.scaling(20)
                source: "qrc:/kx3uikit/icons/arrow-forward-white.svg"
            }
        }

        MouseArea {
            objectName: "authpage.button"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: _root.selectLanguageClicked()
        }
    }
}
