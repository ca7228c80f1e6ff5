import QtQuick
import QtQuick.Controls.Basic

// Phone tab bar: equal tabs over `effectiveWidth`, a brand highlight placed by index.
// The model is an array of texts or a list model with a single role.
ToolBar {
    id: _root

    property color backgroundColor: Theme.colorBackgroundBasic
    property alias currentIndex: _list.currentIndex
    readonly property real effectiveWidth: toolbarWidth > 0 ? toolbarWidth : width
    property int fontPixelSize: DpiSettings.fontScaling(16)
    property int fontWeight: Font.DemiBold
    property var model: [qsTr("left"), qsTr("right")]
    readonly property int tabCount: _tabCountOf(model)
    readonly property real tabWidth: effectiveWidth / tabCount
    property double toolbarWidth: -1

    signal clicked(int index)

    function _tabCountOf(entries) {
        if (!entries)
            return 1
        if (entries.length !== undefined)
            return Math.max(1, entries.length)
        if (entries.count !== undefined)
            return Math.max(1, entries.count)
        return 1
    }

    function _textColor(isCurrent) {
        if (Theme.isDark)
            return Theme.colorTextPrimary
        return isCurrent ? Theme.colorTextButton : Theme.colorTextDark
    }

    height: DpiSettings.scaling(40)
    opacity: enabled ? 1 : 0.5

    background: Rectangle {
        color: _root.backgroundColor
        radius: DpiSettings.scaling(12)

        Rectangle {
            objectName: "highlight"
            height: parent.height
            x: Math.max(0, _root.currentIndex) * _root.tabWidth
            width: _root.currentIndex >= 0 ? _root.tabWidth : 0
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
            id: _tab

            required property int index
            required property var modelData

            width: _root.tabWidth
            implicitWidth: width
            implicitHeight: DpiSettings.scaling(40)
            padding: 0
            background: null

            contentItem: Label {
                height: DpiSettings.scaling(20)
                text: _tab.modelData ?? ""
                textFormat: Text.PlainText
                color: _root._textColor(_tab.index === _root.currentIndex)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: _root.fontPixelSize
                font.weight: _root.fontWeight
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    _list.currentIndex = _tab.index
                    _root.clicked(_root.currentIndex)
                }
            }
        }
    }
}
