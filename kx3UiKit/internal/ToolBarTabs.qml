import QtQuick

// A tool bar's tabs in a fixed row over the whole bar. Only a click on a tab chooses it: it
// becomes current, then `tabClicked` reports it.
ListView {
    signal tabClicked(int index)

    function choose(index: int) {
        currentIndex = index
        tabClicked(currentIndex)
    }

    anchors.fill: parent
    orientation: ListView.Horizontal
    clip: true
    interactive: false
    keyNavigationEnabled: false
}
