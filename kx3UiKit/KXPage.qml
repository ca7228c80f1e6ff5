import QtQuick

// A page that keeps its background item behind its content, at the page's size.
Item {
    id: _root

    property Item background: null

    onBackgroundChanged: {
        if (!background)
            return
        background.parent = _root
        background.z = -1
        background.width = Qt.binding(() => _root.width)
        background.height = Qt.binding(() => _root.height)
    }
}
