import QtQuick
import QtQuick.Controls.Basic

ToolTip {
    id: _tip

    property alias type: _type.state

    clip: false
    padding: 0
    implicitWidth: DpiSettings.scaling(280)
    implicitHeight: _label.height

    background: RoundedRectangle {
        id: _background
        color: Theme.colorBackgroundFieldComment
        borderColor: Theme.colorBrand
        borderWidth: 1
        topLeftRadius: 0
        topRightRadius: DpiSettings.scaling(12)
        bottomRightRadius: DpiSettings.scaling(12)
        bottomLeftRadius: DpiSettings.scaling(12)
    }

    contentItem: Item {
        Label {
            id: _label
            text: _tip.text
            color: Theme.colorTextPrimary
            font.pixelSize: DpiSettings.fontScaling(14)
            padding: DpiSettings.scaling(12)
            width: DpiSettings.scaling(280)
            wrapMode: Text.Wrap
        }
    }

    StateGroup {
        id: _type
        state: "hint"
        states: [
            State {
                name: "hint"
            },
            State {
                name: "hotkey"
                PropertyChanges {
                    target: _tip
                    implicitWidth: DpiSettings.scaling(24)
                    implicitHeight: DpiSettings.scaling(24)
                    closePolicy: Popup.NoAutoClose
                }
                PropertyChanges {
                    target: _background
                    color: Theme.colorIconSubsidiary
                    borderWidth: 0
                    topLeftRadius: DpiSettings.scaling(4)
                    topRightRadius: DpiSettings.scaling(4)
                    bottomRightRadius: DpiSettings.scaling(4)
                    bottomLeftRadius: DpiSettings.scaling(4)
                }
                PropertyChanges {
                    target: _label
                    color: Theme.colorTextButton
                    font.pixelSize: DpiSettings.fontScaling(12)
                    font.weight: Font.Bold
                    width: _tip.width
                    height: _tip.height
                    padding: 0
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.NoWrap
                }
            }
        ]
    }
}
