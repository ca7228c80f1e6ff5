import QtQuick
import QtQuick.Controls.Basic
import kx3UiKit

// Back button, title and forward button across the top of a calendar grid.
Row {
    id: _header

    // true: the forward button shows the back picture turned round, as in the days grid.
    property bool forwardTurned: false
    property alias title: _title.text
    property bool titleClickable: true

    readonly property string _backIcon: Theme.isDark ? "qrc:/kx3uikit/icons/arrow-back-white.svg"
                                                      : "qrc:/kx3uikit/icons/arrow-back-gray.svg"
    readonly property string _forwardIcon: Theme.isDark ? "qrc:/kx3uikit/icons/arrow-forward-white.svg"
                                                         : "qrc:/kx3uikit/icons/arrow-forward-gray.svg"

    signal backClicked
    signal forwardClicked
    signal titleClicked

    width: parent ? parent.width : 0
    height: DpiSettings.scaling(64)
    topPadding: DpiSettings.scaling(16)
    spacing: (width - DpiSettings.scaling(64 + 96)) / 2

    ImageButton {
        objectName: "calendar.back_button"
        size: "xs"
        type: "primary"
        source: _header._backIcon
        onClicked: _header.backClicked()
    }

    Label {
        id: _title
        objectName: "calendar.title"
        width: DpiSettings.scaling(96)
        height: DpiSettings.scaling(40)
        color: Theme.colorTextPrimary
        font.bold: true
        font.pixelSize: DpiSettings.fontScaling(16)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideNone

        MouseArea {
            anchors.fill: parent
            enabled: _header.titleClickable
            cursorShape: Qt.PointingHandCursor
            onClicked: _header.titleClicked()
        }
    }

    ImageButton {
        objectName: "calendar.forward_button"
        size: "xs"
        type: "primary"
        source: _header.forwardTurned ? _header._backIcon : _header._forwardIcon
        rotation: _header.forwardTurned ? 180 : 0
        onClicked: _header.forwardClicked()
    }
}
