import QtQuick
import QtQuick.Controls.Basic
import "internal"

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

    background: ToolBarBackground {
        color: _root.backgroundColor
        highlightX: Math.max(0, _root.currentIndex) * _root.tabWidth
        highlightWidth: _root.currentIndex >= 0 ? _root.tabWidth : 0
    }

    ToolBarTabs {
        id: _list

        model: _root.model
        onTabClicked: index => _root.clicked(index)

        delegate: ToolBarTab {
            id: _tab

            tabs: _list
            width: _root.tabWidth
            implicitWidth: width

            contentItem: ToolBarTabName {
                text: _tab.modelData ?? ""
                color: _root._textColor(_tab.index === _root.currentIndex)
                font.pixelSize: _root.fontPixelSize
                font.weight: _root.fontWeight
            }
        }
    }
}
