import QtQuick
import QtQuick.Controls.Basic

// Creates its dialog on first use and forwards opening and closing to it.
Loader {
    id: _loader

    readonly property bool opened: item ? (item as Dialog).opened : false

    function ensure() {
        active = true
        return item
    }

    function open() {
        const dialog = ensure()
        if (dialog)
            dialog.open()
    }

    function close() {
        if (item)
            (item as Dialog).close()
    }

    function reject() {
        if (item)
            (item as Dialog).reject()
    }

    active: false
}
