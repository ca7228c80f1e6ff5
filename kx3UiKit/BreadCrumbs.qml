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
    readonly property real _arrowPadding: DpiSettings.scaling(26)
    readonly property real _plainPadding: DpiSettings.scaling(8)
    property bool _completed: false
    // Widths of the crumbs at their natural size, by name: with the arrow, and without it (as the
    // last crumb or a marker). Kept for the names of the path shown while fonts and paddings stay.
    property var _measures: ({ key: "", widths: new Map() })
    // The entries the repeater shows.
    property var _crumbEntries: []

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

    // The row is laid out once, for the result: the collapse is worked out from the crumbs'
    // measured widths, summed in the order the row places them.
    function widthInspect() {
        let shown = showModel
        lastElide = false
        const n = shown.length
        const names = shown.map(entry => String(entry?.name ?? ""))
        const widths = _measuredWidths(names)
        const marker = _collapseMarker
        const spacing = _row.spacing
        const barWidth = width
        const crumbWidth = (name, isLast) => widths.get(name)[name === marker || isLast ? 1 : 0]
        // From where the row places its first crumb, the row's width with `items` after it.
        const rowWidthFrom = (offset, items) => {
            let end = offset
            for (const item of items) {
                end += item
                end += spacing
            }
            return end > 0 ? end - spacing : 0
        }
        const crumbs = names.map((name, i) => crumbWidth(name, i === n - 1))
        const start = _rowStart(n)
        let rowWidth = rowWidthFrom(start, crumbs)
        if (rowWidth > barWidth && n === 3) {
            shown[1].name = marker
            crumbs[1] = crumbWidth(marker, false)
            rowWidth = rowWidthFrom(start, crumbs)
        } else if (rowWidth > barWidth && n >= 4) {
            shown[n - 2].name = marker
            const tail = [crumbWidth(marker, false), crumbs[n - 1]]
            // offsets[k]: where the marker stands after the first k crumbs.
            let offsets = [start]
            for (let k = 0; k < n - 3; ++k)
                offsets.push(offsets[k] + crumbs[k] + spacing)
            // The loop's first check still reads the width of the full path, so one entry always goes.
            let kept = n - 2
            while (rowWidth > barWidth && kept > 1) {
                --kept
                rowWidth = rowWidthFrom(offsets[kept], tail)
            }
            shown.splice(kept, n - 2 - kept)
            crumbs.splice(kept, n - kept, tail[0], tail[1])
        }
        _show(shown)
        if (rowWidth > barWidth) {
            let crumbsWidth = 0
            for (let i = 0; i < crumbs.length - 1; ++i)
                crumbsWidth += crumbs[i]
            lastElide = true
            lastWidth = barWidth - crumbsWidth
        }
    }

    // Each name's crumb widths, [with the arrow, without it]; names measured before are kept while
    // the crumbs' fonts and paddings stay.
    function _measuredWidths(names) {
        const font = _measure.font
        const key = JSON.stringify([font.family, font.styleName, font.pixelSize, font.pointSize, font.weight, font.italic,
                     font.letterSpacing, font.wordSpacing, _measure.leftPadding, _arrowPadding,
                     _plainPadding])
        const old = _measures.key === key ? _measures.widths : new Map()
        let widths = new Map()
        for (const name of names.concat([_collapseMarker])) {
            if (!widths.has(name))
                widths.set(name, old.get(name) ?? _measureName(name))
        }
        _measures = { key: key, widths: widths }
        return widths
    }

    function _measureName(name) {
        _measure.text = name
        _measure.rightPadding = _arrowPadding
        const arrowed = _measure.implicitWidth
        _measure.rightPadding = _plainPadding
        return [arrowed, _measure.implicitWidth]
    }

    // Where the row places its first crumb, after the root label or the back button, with `count`
    // crumbs shown.
    function _rowStart(count) {
        if (backType === "label") {
            _measure.text = _rootLabel.text
            _measure.rightPadding = count > 0 ? DpiSettings.scaling(24) : _plainPadding
            return _measure.implicitWidth + _row.spacing
        }
        return backType === "button" && count > 0 ? _backButton.width + _row.spacing : 0
    }

    function _isPath(value) {
        return value !== null && typeof value === "object" && typeof value.length === "number"
    }

    // Shows `list`, laid out at once. Crumbs whose entries equal the ones shown stay as they are.
    function _show(list) {
        showModel = list
        if (!_sameEntries(list, _crumbEntries)) {
            _crumbEntries = list.slice()
            _crumbs.model = _crumbEntries
        }
        _row.forceLayout()
    }

    function _sameEntries(list, other) {
        if (list.length !== other.length)
            return false
        for (let i = 0; i < list.length; ++i) {
            const keys = Object.keys(list[i])
            if (keys.length !== Object.keys(other[i]).length || keys.some(key => list[i][key] !== other[i][key]))
                return false
        }
        return true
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
            id: _rootLabel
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
            id: _backButton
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
                rightPadding: elided || isLast ? _root._plainPadding : _root._arrowPadding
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

    // Measures the crumbs' texts for the collapse; never shown.
    CrumbLabel {
        id: _measure
        visible: false
        showArrow: false
    }
}
