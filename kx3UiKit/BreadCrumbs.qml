import QtQuick
import QtQuick.Controls.Basic

// Path bar of nested categories. A path wider than the bar collapses: the second-to-last crumb
// becomes "..." and the crumbs before it are dropped from the right until the row fits.
Item {
    id: _root

    property string backType: "label"
    property bool lastElide: false
    property var lastWidth
    required property var model
    property var showModel: []
    property color textColor: Theme.colorTextPrimary

    readonly property string _collapseMarker: "..."
    property bool _completed: false

    signal backClicked
    signal categoryClicked(int menuId)

    // A shallow copy of every entry; the host's objects are never modified.
    function getCopyModel() {
        let copy = []
        if (!_isPath(model))
            return copy
        for (let i = 0; i < model.length; ++i)
            copy.push(Object.assign({}, model[i]))
        return copy
    }

    function widthInspect() {
        let shown = showModel
        let rowWidth = _show(shown)
        lastElide = false
        if (!(rowWidth > width))
            return
        if (shown.length === 3) {
            shown[1].name = _collapseMarker
            rowWidth = _show(shown)
        } else if (shown.length >= 4) {
            shown[shown.length - 2].name = _collapseMarker
            // The loop's first check still reads the width of the full path, so one entry always goes.
            while (rowWidth > width && shown.length > 3) {
                shown.splice(shown.length - 3, 1)
                rowWidth = _show(shown)
            }
        }
        if (rowWidth > width) {
            let crumbsWidth = 0
            for (let i = 0; i < _crumbs.count - 1; ++i)
                crumbsWidth += _crumbs.itemAt(i).width
            lastElide = true
            lastWidth = width - crumbsWidth
        }
    }

    function _isPath(value) {
        return value !== null && typeof value === "object" && typeof value.length === "number"
    }

    // Shows `list` and returns the row's width, laid out at once.
    function _show(list) {
        showModel = list
        _crumbs.model = list.slice()
        _row.forceLayout()
        return _row.width
    }

    function _refresh() {
        // Anything but a script list keeps the path shown so far.
        if (!_completed || !_isPath(model))
            return
        showModel = getCopyModel()
        widthInspect()
    }

    width: parent ? parent.width : 0
    height: DpiSettings.scaling(40)
    clip: true

    onModelChanged: _refresh()
    onWidthChanged: _refresh()
    Component.onCompleted: {
        _completed = true
        _refresh()
    }

    component CrumbLabel: Label {
        id: _label

        property bool showArrow: true

        height: DpiSettings.scaling(40)
        leftPadding: DpiSettings.scaling(8)
        textFormat: Text.PlainText
        color: _root.textColor
        font.pixelSize: DpiSettings.fontScaling(16)
        font.weight: Font.Bold
        verticalAlignment: Text.AlignVCenter

        background: Rectangle {
            color: Theme.colorBackgroundBasic
            radius: DpiSettings.scaling(8)
        }

        Image {
            x: _label.width - width - DpiSettings.scaling(8)
            anchors.verticalCenter: parent.verticalCenter
            width: DpiSettings.scaling(16)
            height: DpiSettings.scaling(16)
            sourceSize.width: width
            sourceSize.height: height
            visible: _label.showArrow
            source: Theme.isDark ? "qrc:/kx3uikit/icons/arrow-forward-white.svg"
                                 : "qrc:/kx3uikit/icons/arrow-forward-gray.svg"
        }
    }

    Row {
        id: _row

        height: _root.height
        spacing: DpiSettings.scaling(2)

        CrumbLabel {
            objectName: "rootLabel"
            visible: _root.backType === "label"
            showArrow: _crumbs.count > 0
            text: qsTr("Всё меню")
            rightPadding: _crumbs.count > 0 ? DpiSettings.scaling(24) : DpiSettings.scaling(8)

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: _root.backClicked()
            }
        }

        ImageButton {
            objectName: "backButton"
            visible: _root.backType === "button" && _crumbs.count > 0
            size: "s"
            type: "primary"
            color: Theme.colorBackgroundBasic
            source: Theme.isDark ? "qrc:/kx3uikit/icons/arrow-back-white.svg"
                                 : "qrc:/kx3uikit/icons/arrow-back-gray.svg"
            onClicked: _root.backClicked()
        }

        Repeater {
            id: _crumbs

            delegate: CrumbLabel {
                id: _crumb

                required property int index
                required property var modelData
                readonly property bool elided: name === _root._collapseMarker
                readonly property bool isLast: index === _crumbs.count - 1
                readonly property string name: modelData?.name ?? ""

                text: name
                rightPadding: elided || isLast ? DpiSettings.scaling(8) : DpiSettings.scaling(26)
                showArrow: !elided && !isLast

                MouseArea {
                    anchors.fill: parent
                    enabled: !_crumb.elided && !_crumb.isLast
                    cursorShape: Qt.PointingHandCursor
                    onClicked: _root.categoryClicked(_crumb.modelData.id)
                }
            }
        }
    }
}
