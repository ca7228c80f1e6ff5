import QtQuick
import kx3UiKit

// The body of a device card: a column 8 in from the card's sides that starts with an 8 high gap.
Column {
    required property Item card

    x: DpiSettings.scaling(8)
    width: card.width - DpiSettings.scaling(16)

    Item {
        width: 1
        height: DpiSettings.scaling(8)
    }
}
