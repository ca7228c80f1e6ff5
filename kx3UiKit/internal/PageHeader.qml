import QtQuick
import QtQuick.Controls.Basic
import kx3UiKit

// A page's back button and title, shown as typed; the button only reports the click.
Row {
    id: _header

    property alias backColor: _back.color
    property string backSource: "qrc:/kx3uikit/icons/arrow-back-white.svg"
    property alias title: _title.text

    signal backClicked

    spacing: DpiSettings.scaling(12)

    ImageButton {
        id: _back

        size: "xs"
        color: Theme.colorBackgroundPrimary
        source: _header.backSource
        onClicked: _header.backClicked()
    }

    Label {
        id: _title

        textFormat: Text.PlainText
        height: _back.height
        verticalAlignment: Text.AlignVCenter
        color: Theme.colorTextPrimary
        font.pixelSize: DpiSettings.fontScaling(16)
        font.weight: Font.DemiBold
    }
}
