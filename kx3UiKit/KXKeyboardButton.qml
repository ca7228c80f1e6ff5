import QtQuick
import QtQuick.Controls.Basic

// One key of the on-screen keyboards: reports the press itself, not the click.
Rectangle {
    id: _key

    property color backgroundColor: Theme.colorBackgroundAdditive
    property string icon: ""
    property string text: ""
    property alias type: _typeGroup.state

    signal clicked
    signal doubleClicked
    signal pressAndHold
    signal released

    width: DpiSettings.scaling(25)
    height: DpiSettings.scaling(55)
    radius: DpiSettings.scaling(8)
    color: _pressArea.containsPress ? Theme.colorBrand : backgroundColor

    Label {
        width: _key.width
        height: _key.height
        text: _key.text
        color: Theme.colorTextPrimary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.pixelSize: DpiSettings.fontScaling(20)
        visible: _key.text !== ""
    }

    Image {
        width: DpiSettings.scaling(24)
        height: DpiSettings.scaling(24)
        x: _key.width / 2 - width / 2
        y: _key.height / 2 - height / 2
        source: _key.icon
        sourceSize.width: width
        sourceSize.height: height
        visible: _key.icon !== ""
    }

    MouseArea {
        id: _pressArea
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        hoverEnabled: false
        onPressed: _key.clicked()
        onPressAndHold: _key.pressAndHold()
        onReleased: _key.released()
        onDoubleClicked: _key.doubleClicked()
    }

    StateGroup {
        id: _typeGroup
        state: "second"
        states: [
            State {
                name: "primary"
                PropertyChanges {
                    target: _key
                    backgroundColor: Theme.colorBrand
                }
            },
            State {
                name: "second"
                PropertyChanges {
                    target: _key
                    backgroundColor: Theme.colorBackgroundAdditive
                }
            }
        ]
    }
}
