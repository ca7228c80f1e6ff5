import QtQuick
import QtQuick.Controls.Basic
import Qt5Compat.GraphicalEffects

// Bottom navigation: equal items from the host's list and a profile item at the right end.
Rectangle {
    id: _bar

    property string avatar: ""
    property alias currentIndex: _list.currentIndex
    required property string firstname
    required property string lastname
    property var model

    // The profile reports this whatever the number of items; hosts rely on it.
    readonly property int _profileIndex: 3
    readonly property real _itemWidth: _list.width / (_list.count + 1) - _list.spacing + 1

    signal navigationClicked(int n)

    width: parent ? parent.width : 0
    height: DpiSettings.scaling(60)
    radius: DpiSettings.scaling(8)
    color: Theme.colorBackgroundSecondary

    ListView {
        id: _list

        x: DpiSettings.scaling(4)
        y: DpiSettings.scaling(4)
        width: _bar.width - DpiSettings.scaling(8)
        height: _bar.height - DpiSettings.scaling(8)
        orientation: ListView.Horizontal
        spacing: DpiSettings.scaling(4)
        interactive: false
        clip: true
        model: _bar.model

        delegate: Rectangle {
            id: _item

            required property int index
            required property var modelData
            readonly property bool highlighted: ListView.isCurrentItem && !_profile.active

            width: _bar._itemWidth
            height: DpiSettings.scaling(52)
            radius: DpiSettings.scaling(8)
            color: highlighted ? Theme.colorBackgroundPrimary : "transparent"

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                y: DpiSettings.scaling(2)
                width: DpiSettings.scaling(24)
                height: DpiSettings.scaling(24)
                sourceSize.width: width
                sourceSize.height: height
                source: _item.modelData?.icon ?? ""
            }

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: DpiSettings.scaling(34)
                height: DpiSettings.scaling(16)
                text: _item.modelData?.title ?? ""
                textFormat: Text.PlainText
                color: _item.highlighted ? Theme.colorBrand : Theme.colorTextSecondary
                font.pixelSize: DpiSettings.fontScaling(12)
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    _profile.active = false
                    _list.currentIndex = _item.index
                    _bar.navigationClicked(_item.index)
                }
            }
        }
    }

    Rectangle {
        id: _profile

        property bool active: true

        objectName: "profile"
        x: _bar.width - width - DpiSettings.scaling(8)
        anchors.verticalCenter: parent.verticalCenter
        width: _bar._itemWidth
        height: DpiSettings.scaling(52)
        radius: DpiSettings.scaling(8)
        color: active ? Theme.colorBackgroundPrimary : "transparent"

        Item {
            id: _avatarSlot

            anchors.horizontalCenter: parent.horizontalCenter
            y: DpiSettings.scaling(2)
            width: DpiSettings.scaling(24)
            height: DpiSettings.scaling(24)

            Image {
                id: _picture

                anchors.fill: parent
                visible: _bar.avatar !== ""
                source: _bar.avatar
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectCrop

                LazyLayerEffect {
                    target: _picture
                    effect: Component {
                        OpacityMask {
                            maskSource: Rectangle {
                                width: _picture.width
                                height: _picture.height
                                radius: width / 2
                            }
                        }
                    }
                }
            }

            WaiterAvatar {
                anchors.fill: parent
                visible: _bar.avatar === ""
                firstname: _bar.firstname
                lastname: _bar.lastname
                fontSize: DpiSettings.scaling(12)
            }
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: DpiSettings.scaling(34)
            height: DpiSettings.scaling(16)
            text: qsTr("Профиль")
            color: _profile.active ? Theme.colorBrand : Theme.colorTextSecondary
            font.pixelSize: DpiSettings.fontScaling(12)
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                _list.currentIndex = -1
                _profile.active = true
                _bar.navigationClicked(_bar._profileIndex)
            }
        }
    }
}
