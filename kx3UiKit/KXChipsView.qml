import QtQuick
import "internal"

// One row of status chips from a list model; as wide as its chips unless the host narrows it.
Flickable {
    id: _view

    property alias count: _chips.count
    property int currentIndex: 0
    property alias delegate: _chips.delegate
    property var model
    property int spacing: DpiSettings.scaling(2)

    signal clicked(var id)

    function itemAt(i) {
        return _chips.itemAt(i)
    }

    width: _row.width
    height: DpiSettings.scaling(40)
    contentWidth: _row.width
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick

    Row {
        id: _row

        height: _view.height
        spacing: _view.spacing
        clip: true

        Repeater {
            id: _chips

            objectName: "repeater"
            model: _view.model

            delegate: ChipsDelegate {
                height: _row.height
                isCurrentItem: _view.currentIndex === index
                onClicked: {
                    _view.currentIndex = index
                    _view.clicked(model.idRole)
                }
            }
        }
    }
}
