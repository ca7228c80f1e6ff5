import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic

// Action menu over its parent: rows of icon and label under an optional header. Keyboard
// selection is driven by the host through next() and keyEnterPressed().
Popup {
    id: _popup

    property color backgroundColor: Theme.colorBackgroundAdditive
    property color fieldColor: Theme.colorBackgroundPrimary
    property Component header: null
    property color iconColor: Theme.colorBackgroundBasic
    property var model: []
    property int selected: -1

    signal clicked(string type)

    // Steps to the next shown row, wrapping; selects none when no row is shown.
    function next() {
        if (!opened)
            return
        const rows = _rowCount()
        for (let step = 1; step <= rows; ++step) {
            const index = ((selected < 0 ? -1 : selected) + step) % rows
            if (_isShown(model[index])) {
                selected = index
                return
            }
        }
        selected = -1
    }

    function keyEnterPressed() {
        if (!opened || selected < 0 || selected >= _rowCount() || !_isShown(model[selected]))
            return
        clicked(model[selected]?.type ?? "")
    }

    function _isShown(row) {
        return Boolean(row?.visible ?? true)
    }

    function _rowCount() {
        return model && typeof model.length === "number" ? model.length : 0
    }

    closePolicy: Popup.CloseOnPressOutsideParent
    modal: false
    dim: true
    margins: DpiSettings.scaling(8)
    padding: 0
    topPadding: 0
    bottomPadding: 0
    width: DpiSettings.scaling(336)
    height: _content.height + DpiSettings.scaling(24)
    x: (parent ? parent.width : 0) / 2 - width / 2

    onClosed: selected = -1

    Overlay.modeless: Rectangle {
        color: Theme.colorOverlayLight
    }

    background: Rectangle {
        color: _popup.backgroundColor
        radius: DpiSettings.scaling(12)
    }

    contentItem: Item {
        Column {
            id: _content

            x: DpiSettings.scaling(16)
            y: DpiSettings.scaling(12)

            Item {
                id: _headerBlock

                readonly property bool hasHeader: _header.item instanceof Item && _header.item.visible

                width: DpiSettings.scaling(304)
                height: hasHeader ? _header.height + DpiSettings.scaling(8) : 0

                Loader {
                    id: _header
                    width: DpiSettings.scaling(304)
                    sourceComponent: _popup.header
                }
            }

            Repeater {
                objectName: "repeater"
                model: _popup.model

                delegate: Rectangle {
                    id: _row

                    required property int index
                    required property var modelData
                    readonly property bool highlighted: index === _popup.selected || _touch.pressed

                    width: DpiSettings.scaling(312)
                    height: DpiSettings.scaling(56)
                    radius: DpiSettings.scaling(8)
                    color: highlighted ? _popup.fieldColor : "transparent"
                    visible: _popup._isShown(modelData)

                    Row {
                        x: DpiSettings.scaling(12)
                        y: DpiSettings.scaling(12)
                        height: DpiSettings.scaling(32)
                        spacing: DpiSettings.scaling(16)

                        Rectangle {
                            width: DpiSettings.scaling(32)
                            height: DpiSettings.scaling(32)
                            radius: DpiSettings.scaling(6)
                            color: _row.highlighted ? Theme.colorBrand : _popup.iconColor

                            Image {
                                id: _icon
                                anchors.centerIn: parent
                                source: _row.modelData?.icon ?? ""

                                KXNotifyDot {
                                    x: _icon.width - width / 2
                                    y: DpiSettings.scaling(2)
                                    type: "dot"
                                    points: _row.modelData?.points ?? 0
                                }
                            }
                        }

                        Label {
                            height: DpiSettings.scaling(32)
                            text: _row.modelData?.text ?? ""
                            textFormat: Text.PlainText
                            color: Theme.colorTextPrimary
                            font.pixelSize: DpiSettings.fontScaling(16)
                            font.weight: Font.Bold
                            verticalAlignment: Text.AlignVCenter
                        }
                    }

                    MouseArea {
                        id: _touch
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: _popup.clicked(_row.modelData?.type ?? "")
                    }
                }
            }
        }
    }
}
