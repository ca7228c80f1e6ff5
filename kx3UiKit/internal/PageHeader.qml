import QtQuick
import QtQuick.Controls.Basic
import kx3UiKit

// A page's back button and title, shown as typed, both centred in the row's height; the button
// only reports the click.
Row {
    id: _header

    // While set, the back button is filled with backColor, also while pressed; else it keeps
    // the button's own colours.
    property bool fixedBackColor: true
    property color backColor: Theme.colorBackgroundPrimary
    property alias backObjectName: _back.objectName
    property string backSource: "qrc:/kx3uikit/icons/arrow-back-white.svg"
    property alias title: _title.text
    property int titleWeight: Font.DemiBold

    signal backClicked

    spacing: DpiSettings.scaling(12)

    ImageButton {
        id: _back

        anchors.verticalCenter: _header.verticalCenter
        size: "xs"
        source: _header.backSource
        onClicked: _header.backClicked()

        Binding on color {
            when: _header.fixedBackColor
            value: _header.backColor
        }
    }

    Label {
        id: _title

        anchors.verticalCenter: _header.verticalCenter
        textFormat: Text.PlainText
        height: _back.height
        verticalAlignment: Text.AlignVCenter
        color: Theme.colorTextPrimary
        font.pixelSize: DpiSettings.fontScaling(16)
        font.weight: _header.titleWeight
    }
}
