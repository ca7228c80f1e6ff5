import QtQuick
import QtQuick.Controls.Basic

// Round avatar: the user's initials on a disc coloured from the user's name.
Rectangle {
    id: _avatar

    required property string firstname
    property double fontSize: DpiSettings.scaling(18)
    required property string lastname

    width: DpiSettings.scaling(40)
    height: DpiSettings.scaling(40)
    radius: DpiSettings.scaling(20)
    color: UiUtils.colorByText(firstname + " " + lastname)

    Label {
        anchors.fill: parent
        text: UiUtils.signByUsername(_avatar.firstname, _avatar.lastname)
        textFormat: Text.PlainText
        color: Theme.colorTextButton
        font.pixelSize: _avatar.fontSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
