import QtQuick
import QtQuick.Controls.Basic

// Outlined strip of preset values: one equal cell per entry, a click emits its value.
Rectangle {
    id: _presets

    // Records of {key, value}: key is shown, value is emitted.
    required property var model

    signal clicked(var num)

    color: "transparent"
    width: parent ? parent.width : 0
    height: DpiSettings.scaling(46)
    radius: DpiSettings.scaling(12)
    border.width: 1
    border.color: Theme.colorStrokeLight

    Row {
        id: _row
        width: _presets.width
        height: _presets.height

        Repeater {
            id: _cells

            // Entries are read from the list itself so that values keep their type.
            model: _presets.model ? _presets.model.length : 0

            delegate: Label {
                id: _cell

                required property int index
                readonly property var entry: _presets.model[index]

                width: _row.width / _cells.count - 1
                height: _row.height
                text: entry && entry.key !== undefined ? String(entry.key) : ""
                textFormat: Text.PlainText
                color: _area.pressed ? Theme.colorBrand : Theme.colorTextPrimary
                font.pixelSize: DpiSettings.fontScaling(18)
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter

                Rectangle {
                    x: _cell.width - 1
                    width: 1
                    height: _cell.height
                    color: Theme.colorStrokeLight
                    visible: _cell.index < _cells.count - 1
                }

                MouseArea {
                    id: _area
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: _presets.clicked(_cell.entry.value)
                }
            }
        }
    }
}
