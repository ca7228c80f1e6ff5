import QtQuick
import kx3UiKit

// A read-only card of a device attached to another terminal: the header row comes from the
// card, the chevron and the detail rows (a list of key, value and shown) from here.
DeviceCard {
    id: _card

    required property int index
    required property bool isOnline
    required property string ownerTerminalName
    required property int terminalUserId

    property int shortHeight: DpiSettings.scaling(44)

    // The card's own rows: objects with key, value and an optional shown flag.
    property var details: []

    // The owner terminal as every remote card shows it: a header badge and the first detail row.
    readonly property string _terminalBadgeText: ownerTerminalName !== ""
                                                 ? qsTr("Терминал: %1").arg(ownerTerminalName)
                                                 : qsTr("Другой терминал")
    readonly property var _terminalRow: ({
        key: qsTr("Терминал"),
        value: ownerTerminalName !== "" ? ownerTerminalName : qsTr("ID %1").arg(terminalUserId)
    })

    bandHeight: shortHeight

    FoldingChevron {
        x: _card.width - width - DpiSettings.scaling(8)
        height: _card.shortHeight
        open: _card.isFullShow
        animated: _card.settled
        z: 1
    }

    body: Component {
        Column {
            id: _body

            x: DpiSettings.scaling(8)
            width: _card.width - DpiSettings.scaling(16)

            Item {
                width: 1
                height: DpiSettings.scaling(8)
            }

            Repeater {
                model: _card.details

                DeviceDetailRow {
                    required property var modelData

                    width: _body.width
                    key: modelData.key
                    value: modelData.value
                    shown: modelData.shown ?? true
                }
            }
        }
    }
}
