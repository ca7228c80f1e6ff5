import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// Round-key keypad: reports the key clicked, keeps no text of its own.
GridLayout {
    id: _numpad

    property bool attention: false
    property bool enableComma: true
    property bool enableDeleted: true
    property real keySize: DpiSettings.scaling(64)

    signal numpadClicked(int num)
    signal commaClicked
    signal deleteClicked

    columns: 3
    rows: 4
    columnSpacing: DpiSettings.scaling(24)
    rowSpacing: DpiSettings.scaling(24)
    clip: true

    // One round key: a ring with a centred label; a click is a press released inside it.
    component RoundKey: Rectangle {
        id: _key

        property alias text: _label.text
        property bool pressedLabelColor: true
        // A key turned inert while held loses its press.
        readonly property bool pressed: _area.pressed && _area.enabled

        signal keyClicked

        width: _numpad.keySize
        height: _numpad.keySize
        radius: width / 2
        color: pressed ? Theme.colorBrand : "transparent"
        border.width: DpiSettings.scaling(1)
        border.color: _numpad.attention ? Theme.colorRed
                                        : (pressed ? Theme.colorBrand : Theme.colorTextSecondary)

        Behavior on color {
            ColorAnimation { duration: 100 }
        }

        Label {
            id: _label
            anchors.centerIn: parent
            color: _numpad.attention ? Theme.colorRed
                                     : (_key.pressed && _key.pressedLabelColor ? Theme.colorTextButton
                                                                               : Theme.colorTextPrimary)
            font.pixelSize: DpiSettings.fontScaling(24)
            font.weight: Font.Normal
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        MouseArea {
            id: _area
            anchors.fill: parent
            enabled: !_numpad.attention
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                if (enabled)
                    _key.keyClicked()
            }
        }
    }

    // Each cell is a key-sized row holding one key, so a hidden key keeps its place.
    component Cell: Row {
        Layout.preferredWidth: _numpad.keySize
        Layout.preferredHeight: _numpad.keySize
    }

    Repeater {
        model: ["1", "2", "3", "4", "5", "6", "7", "8", "9"]

        delegate: Cell {
            id: _digitCell

            required property string modelData

            RoundKey {
                objectName: "numpad.digit" + _digitCell.modelData
                text: _digitCell.modelData
                onKeyClicked: _numpad.numpadClicked(parseInt(_digitCell.modelData))
            }
        }
    }

    Cell {
        RoundKey {
            objectName: "numpad.comma"
            text: ","
            pressedLabelColor: false
            visible: _numpad.enableComma
            onKeyClicked: _numpad.commaClicked()
        }
    }

    Cell {
        RoundKey {
            objectName: "numpad.digit0"
            text: "0"
            onKeyClicked: _numpad.numpadClicked(0)
        }
    }

    Cell {
        Item {
            objectName: "numpad.delete"
            width: _numpad.keySize
            height: _numpad.keySize
            visible: _numpad.enableDeleted

            Image {
                anchors.centerIn: parent
                width: 24
                height: 24
                sourceSize.width: 24
                sourceSize.height: 24
                source: Theme.isDark ? "qrc:/kx3uikit/icons/delete-white.svg"
                                     : "qrc:/kx3uikit/icons/delete-black.svg"
            }

            MouseArea {
                anchors.fill: parent
                enabled: !_numpad.attention && _numpad.enableDeleted
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    if (enabled)
                        _numpad.deleteClicked()
                }
            }
        }
    }
}
