import QtQuick
import QtQuick.Controls.Basic
import "internal"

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

    background: ToolBarBackground {
        color: _root.backgroundColor
        highlightX: _list.currentItem ? _list.currentItem.x : 0
        highlightWidth: _list.currentItem ? _list.currentItem.implicitWidth : 0
    }

    ToolBarTabs {
        id: _list

        model: _root.model
        onTabClicked: index => _root.clicked(index)

        delegate: ToolBarTab {
            id: _button

            readonly property bool hasCounter: _root._isObject(modelData) && modelData.number !== undefined

            tabs: _list
            implicitWidth: _root.fitToContent ? _content.implicitWidth + 2 * _root.itemPadding
                                              : _root.width / _list.count
            width: implicitWidth

            contentItem: Item {
                Row {
                    id: _content

                    anchors.centerIn: parent
                    spacing: DpiSettings.scaling(8)

                    ToolBarTabName {
                        text: _root._nameOf(_button.modelData)
                        color: Theme.colorTextPrimary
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
        }
    }
}
