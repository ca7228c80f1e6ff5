import QtQuick

// Feeds the keys of a field's `numpad` into the field: digits and the comma to its
// addNumber(key), the delete key to its popNumber().
Connections {
    // The amount field: its `numpad`, addNumber(key) and popNumber().
    required property var field

    target: field.numpad

    function onNumpadClicked(num) {
        field.addNumber(num)
    }

    function onCommaClicked() {
        field.addNumber(",")
    }

    function onDeleteClicked() {
        field.popNumber()
    }
}
