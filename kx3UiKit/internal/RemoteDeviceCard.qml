import QtQuick
import kx3UiKit

// A read-only card of a device attached to another terminal: a header row with the device's
// kind, its legal entity, a state badge of the card's, the owner terminal and the online state,
// a chevron, and detail rows (a list of key, value and shown) given by the card.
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

    // What the card puts into its header row. A card with a state badge (a register's shift)
    // places the badges by the widths of the legal entity's, the state's and the terminal's
    // badges, hidden ones included; one without, by the terminal badge's width and a 24 gap.
    property string _kind
    property string _legalEntityName
    property bool _hasStateBadge: false
    property bool _stateShown: false
    property string _stateText
    property string _stateType

    _remote: true
    bandHeight: shortHeight

    band: Component {
        Item {
            CardTitleRow {
                id: _header

                height: _card.shortHeight
                name: _card.name
                kind: _card._kind
                legalEntityName: _card._legalEntityName
                badgesWidth: _card._hasStateBadge
                             ? _header.legalEntityBadge.width + _state.width + _terminal.width
                             : _terminal.width + DpiSettings.scaling(24)

                KXBadge {
                    id: _state

                    y: (_header.height - height) / 2
                    size: "m"
                    type: _card._stateType
                    text: _card._stateText
                    textFormat: Text.PlainText
                    visible: _card._stateShown
                }

                Item {
                    width: DpiSettings.scaling(16)
                    height: _header.height
                    visible: _card._stateShown
                }

                KXBadge {
                    id: _terminal

                    y: (_header.height - height) / 2
                    size: "m"
                    type: "info"
                    text: _card._terminalBadgeText
                    textFormat: Text.PlainText
                }

                Item {
                    width: DpiSettings.scaling(16)
                    height: _header.height
                }

                KXBadge {
                    y: (_header.height - height) / 2
                    size: "m"
                    type: _card.isOnline ? "secondary" : "attention"
                    text: _card.isOnline ? qsTr("В сети") : qsTr("Не в сети")
                }
            }

            FoldingChevron {
                x: _card.width - width - DpiSettings.scaling(8)
                height: _card.shortHeight
                open: _card.isFullShow
                animated: _card.settled
                z: 1
            }
        }
    }

    body: Component {
        CardBodyColumn {
            id: _body

            card: _card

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
