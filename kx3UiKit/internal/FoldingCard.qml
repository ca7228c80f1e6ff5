import QtQuick
import kx3UiKit

// A device card that folds out below its header band: the card clips, so its own height
// hides or uncovers the body. Height changes animate once the card has shown its first frame,
// so a card created open starts at full height. The body exists only while the card is open or
// folding, so a folded card costs its band alone.
Item {
    id: _card

    // What the header band shows.
    property Component band: null
    property int bandHeight: DpiSettings.scaling(44)
    property bool bandClickable: true
    property Component body: null
    readonly property bool bodyActive: unfolded || height > bandHeight
    property real bodyHeight: _body.height
    property real dividerY: bandHeight - 1
    readonly property bool settled: _private.settled
    property bool unfolded: false

    signal bandClicked

    width: parent ? parent.width : 0
    height: unfolded ? bandHeight + bodyHeight : bandHeight
    // The band draws within its own height, so a folded card inside a list that clips at its
    // sides needs no clip of its own; the list then draws the folded cards in fewer batches.
    clip: bodyActive || !(ListView.view?.clip ?? false)
    // A list that reuses its cards hands this one another row: shown at once, as if created.
    ListView.onPooled: {
        _private.pooled = true
        _private.settled = false
    }
    ListView.onReused: _private.pooled = false

    Behavior on height {
        enabled: _card.settled

        NumberAnimation {
            duration: 250
            easing.type: Easing.Linear
        }
    }

    QtObject {
        id: _private

        property bool pooled: false
        property bool settled: false
    }

    // The first frame's polish lays out the body; only later changes animate.
    Connections {
        target: _private.settled || _private.pooled ? null : _card.Window.window
        ignoreUnknownSignals: true

        function onAfterAnimating() {
            _private.settled = true
        }
    }

    MouseArea {
        width: _card.width
        height: _card.bandHeight
        enabled: _card.bandClickable
        visible: _card.bandClickable
        cursorShape: Qt.PointingHandCursor
        onClicked: _card.bandClicked()
    }

    Loader {
        width: _card.width
        height: _card.bandHeight
        sourceComponent: _card.band
    }

    Loader {
        id: _body

        y: _card.bandHeight
        active: _card.bodyActive
        sourceComponent: _card.body
    }

    KXDivider {
        y: _card.dividerY
        width: _card.width
    }
}
