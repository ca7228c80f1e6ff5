import QtQuick

// Creates its dialog on first use and forwards opening and closing to it.
Loader {
    id: _loader

    readonly property bool opened: item ? item.opened : false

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
            item.close()
    }

    function reject() {
        if (item)
            item.reject()
    }

    active: false
}
