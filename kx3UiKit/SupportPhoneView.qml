import QtQuick
import QtQuick.Controls.Basic

// The support panel's bottom band: the support phone and an optional logout icon.
Footer {
    id: _view

    property bool isLogoutVisible: false
    property string phone: ""

    signal exitClicked

    width: parent ? parent.width : 0
    height: DpiSettings.scaling(104)

    Label {
        x: DpiSettings.scaling(24)
        y: DpiSettings.scaling(24)
        text: qsTr("Телефон поддержки")
        color: Theme.colorTextSecondary
        font.pixelSize: DpiSettings.fontScaling(14)
        font.weight: Font.Normal
    }

    Label {
        x: DpiSettings.scaling(24)
        y: DpiSettings.scaling(52)
        text: _view.phone
        textFormat: Text.PlainText
        color: Theme.colorTextPrimary
        font.pixelSize: DpiSettings.fontScaling(24)
        font.weight: Font.DemiBold
    }

    Image {
        width: DpiSettings.scaling(24)
        height: DpiSettings.scaling(24)
        x: _view.width - width - DpiSettings.scaling(24)
        y: (_view.height - height) / 2
        sourceSize.width: width
        sourceSize.height: height
        source: "qrc:/kx3uikit/icons/logout-gray.svg"
        visible: _view.isLogoutVisible

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: _view.exitClicked()
        }
    }
}
