import QtQuick

// The rows of one model in a device list: how many there are and the cards that show them, by
// the row of that model (null for a row without a card now).
Item {
    id: _part

    required property ListView list
    required property var model
    required property int first
    required property int count

    function itemAtIndex(row: int): Item {
        return row >= 0 && row < count ? list.itemAtIndex(first + row) : null
    }

    visible: false
}
