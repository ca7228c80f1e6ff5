import QtQuick
import QtQuick.Controls.Basic
import kx3UiKit

// The left header row of the register cards and of the remote cards: a terminal icon, the
// device's name and kind, then a stretch that pushes the badges towards the row's end, leaving
// badgesWidth after the stretch: the legal entity's badge (hidden while there is none), a gap,
// and the row's further children. The row is the card's width less 150.
Row {
    id: _row

    required property string name
    required property string kind
    property string legalEntityName: ""
    readonly property alias legalEntityBadge: _legalEntityBadge
    property real badgesWidth: 0

    width: parent ? parent.width - DpiSettings.scaling(150) : 0

    Item {
        width: DpiSettings.scaling(8)
        height: _row.height
    }

    Image {
        y: (_row.height - height) / 2
        width: DpiSettings.scaling(20)
        height: DpiSettings.scaling(20)
        sourceSize.width: width
        sourceSize.height: height
        source: "qrc:/kx3uikit/icons/terminal-gray.svg"
    }

    Item {
        width: DpiSettings.scaling(8)
        height: _row.height
    }

    Label {
        y: (_row.height - height) / 2
        text: _row.name
        textFormat: Text.PlainText
        color: Theme.colorTextPrimary
        font.pixelSize: DpiSettings.fontScaling(16)
        font.bold: true
    }

    Item {
        width: DpiSettings.scaling(16)
        height: _row.height
    }

    Label {
        y: (_row.height - height) / 2
        text: _row.kind
        textFormat: Text.PlainText
        color: Theme.colorTextPrimary
        font.pixelSize: DpiSettings.fontScaling(14)
        font.bold: true
    }

    // Negative when the texts are too wide.
    Item {
        width: _row.width - x - _row.badgesWidth
        height: _row.height
    }

    KXBadge {
        id: _legalEntityBadge

        y: (_row.height - height) / 2
        size: "m"
        type: "info"
        text: _row.legalEntityName
        textFormat: Text.PlainText
        visible: _row.legalEntityName !== ""
    }

    Item {
        width: DpiSettings.scaling(16)
        height: _row.height
    }
}
