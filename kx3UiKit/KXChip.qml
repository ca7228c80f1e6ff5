import QtQuick
import QtQuick.Controls.Basic

// Status chip: a coloured dot, the status name and its count; the current chip has a brand border.
Item {
    id: _chip

    property color color
    property int count: 0
    property bool isCurrentItem: ListView.isCurrentItem
    property string statusName: ""

    signal clicked

    // One pass over the pattern, so a name holding "%2" stays as it is.
    function _labelText() {
        const countText = count > -1 ? String(count) : ""
        return qsTr("%1 %2").replace(/%([12])/g, (match, number) => number === "1" ? statusName : countText)
    }

    height: parent ? parent.height : 0
    width: _content.implicitWidth + DpiSettings.scaling(32)

    Rectangle {
        anchors.fill: parent
        color: Theme.colorSelected
        radius: DpiSettings.scaling(12)
        border.width: DpiSettings.scaling(2)
        border.color: _chip.isCurrentItem ? Theme.colorBrand : "transparent"
    }

    Row {
        id: _content

        x: DpiSettings.scaling(16)
        height: _chip.height
        spacing: DpiSettings.scaling(8)

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: DpiSettings.scaling(8)
            height: width
            radius: width / 2
            color: _chip.color
            visible: !Qt.colorEqual(_chip.color, "transparent")
        }

        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: _chip._labelText()
            textFormat: Text.PlainText
            color: Theme.colorTextPrimary
            font.pixelSize: DpiSettings.fontScaling(16)
            font.weight: Font.DemiBold
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: _chip.clicked()
    }
}
