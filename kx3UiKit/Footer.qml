import QtQuick

// Band along the bottom of dialogs and views; a 1-pixel stroke shows along its rounded top edge.
Item {
    id: _view

    property color color: Theme.colorBackgroundPrimary
    property double radius: DpiSettings.scaling(12)

    width: parent ? parent.width : 0
    height: DpiSettings.scaling(104)

    Rectangle {
        color: Theme.colorStrokeDark
        width: _view.width
        height: DpiSettings.scaling(24)
        radius: _view.radius
    }

    Rectangle {
        y: 1
        color: _view.color
        width: _view.width
        height: _view.height
        radius: _view.radius
    }
}
