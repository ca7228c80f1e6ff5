import QtQuick
import "internal"

// Status chips wrapped onto as many lines as the width needs.
Flow {
    id: _view

    property alias count: _chips.count
    property int currentIndex: 0
    property alias delegate: _chips.delegate
    property var model

    signal clicked(var id)

    function itemAt(i) {
        return _chips.itemAt(i)
    }

    width: parent ? parent.width : 0
    spacing: DpiSettings.scaling(8)

    Repeater {
        id: _chips

        objectName: "repeater"
        model: _view.model

        delegate: ChipsDelegate {
            height: DpiSettings.scaling(40)
            isCurrentItem: _view.currentIndex === index
            onClicked: {
                _view.currentIndex = index
                _view.clicked(model.idRole)
            }
        }
    }
}
