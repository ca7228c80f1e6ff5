import QtQuick

Item {
    id: _root

    property string size: "xxs"
    required property string source
    required property string text
    property string type: "stroke-blue"

    width: _button.width
    height: _button.height

    ImageButton {
        id: _button

        points: 0
        size: _root.size
        source: _root.source
        type: _root.type
        onClicked: _tip.show(_root.text, 10000)

        KXToolTip {
            id: _tip
            x: _button.width
            y: _button.height
            type: "hint"
        }
    }
}
