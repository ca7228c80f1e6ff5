import QtQuick
import QtQuick.Controls.Basic

// Segmented tab bar: one button per entry, a brand highlight sliding to the current one.
// An entry is a text, or an object with `name` and an optional `number` shown as a counter.
ToolBar {
    id: _root

    property color backgroundColor: Theme.colorBackgroundBasic
    property alias currentIndex: _list.currentIndex
    property bool fitToContent: false
    property int fontPixelSize: DpiSettings.fontScaling(16)
    property int fontWeight: Font.DemiBold
    property int itemPadding: DpiSettings.scaling(24)
    property var model: [qsTr("left"), qsTr("right")]

    signal clicked(int index)

    function _isObject(entry) {
        return entry !== null && typeof entry === "object"
    }

    function _nameOf(entry) {
        if (_isObject(entry))
            return String(entry.name ?? "")
        return entry === undefined || entry === null ? "" : String(entry)
    }

    height: DpiSettings.scaling(40)
    implicitWidth: fitToContent ? _list.contentWidth : 0
    opacity: enabled ? 1 : 0.5

    background: Rectangle {
        color: _root.backgroundColor
        radius: DpiSettings.scaling(12)

        Rectangle {
            objectName: "highlight"
            height: parent.height
            x: _list.currentItem ? _list.currentItem.x : 0
            width: _list.currentItem ? _list.currentItem.implicitWidth : 0
            color: Theme.colorBrand
            radius: DpiSettings.scaling(12)

            Behavior on x {
                NumberAnimation {
                    duration: 150
                }
            }
            Behavior on width {
                NumberAnimation {
                    duration: 150
                }
            }
        }
    }

    ListView {
        id: _list

        anchors.fill: parent
        orientation: ListView.Horizontal
        clip: true
        interactive: false
        keyNavigationEnabled: false
        model: _root.model

        delegate: ToolButton {
            id: _button

            required property int index
            required property var modelData
            readonly property bool hasCounter: _root._isObject(modelData) && modelData.number !== undefined

            implicitWidth: _root.fitToContent ? _content.implicitWidth + 2 * _root.itemPadding
                                              : _root.width / _list.count
            implicitHeight: DpiSettings.scaling(40)
            width: implicitWidth
            padding: 0
            background: null

            contentItem: Item {
                Row {
                    id: _content

                    anchors.centerIn: parent
                    spacing: DpiSettings.scaling(8)

                    Label {
                        height: DpiSettings.scaling(20)
                        text: _root._nameOf(_button.modelData)
                        textFormat: Text.PlainText
                        color: Theme.colorTextPrimary
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.pixelSize: _root.fontPixelSize
                        font.weight: _root.fontWeight
                    }

                    Rectangle {
                        objectName: "counter"
                        visible: _button.hasCounter
                        height: DpiSettings.scaling(20)
                        width: Math.max(height, _counterText.implicitWidth + DpiSettings.scaling(8))
                        radius: height / 2
                        color: Theme.colorBackgroundLight

                        Label {
                            id: _counterText
                            anchors.centerIn: parent
                            text: _button.hasCounter ? String(_button.modelData.number) : ""
                            textFormat: Text.PlainText
                            color: Theme.colorTextPrimary
                            font.pixelSize: DpiSettings.fontScaling(12)
                        }
                    }
                }
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    _list.currentIndex = _button.index
                    _root.clicked(_root.currentIndex)
                }
            }
        }
    }
}
