import QtQuick
import QtQuick.Controls.Basic

Row {
    id: _root

    property bool isError: false
    property int length: 4
    property int maskInterval: 500
    property string maskSymbol: "•"
    property var model: []
    property string password: ""

    signal filled

    function addLetter(letter) {
        if (password.length < length) {
            let entries = _entries().slice()
            const last = entries[entries.length - 1]
            if (password !== "" && last)
                entries[entries.length - 1] = { letter: last.letter, isNew: false }
            entries.push({ letter: String(letter), isNew: true })
            password = password + String(letter)
            model = entries
        }
        if (isFull())
            filled()
    }

    function popLetter() {
        const entries = _entries()
        if (entries.length === 0)
            return
        const last = entries[entries.length - 1]
        const letterLength = last ? String(last.letter).length : 1
        password = password.slice(0, Math.max(0, password.length - letterLength))
        model = entries.slice(0, entries.length - 1)
    }

    function reset() {
        password = ""
        model = []
    }

    function isFull() {
        return password.length === length
    }

    // The entries as a list: a host's null model counts as empty, a null entry shows nothing.
    function _entries() {
        return model ? model : []
    }

    function _entryAt(index) {
        const entries = _entries()
        return index < entries.length && entries[index] ? entries[index] : null
    }

    function _maskEntry(index) {
        const entry = _entryAt(index)
        if (!entry || !entry.isNew)
            return
        model = _entries().map((other, i) => i === index ? { letter: entry.letter, isNew: false } : other)
    }

    spacing: DpiSettings.scaling(16)

    Repeater {
        model: _root.length

        Label {
            id: _cell

            required property int index
            readonly property var entry: _root._entryAt(index)
            readonly property bool isNext: _root.password !== "" && index === _root.password.length

            width: DpiSettings.scaling(42)
            height: DpiSettings.scaling(58)
            text: entry ? (entry.isNew ? entry.letter : _root.maskSymbol) : ""
            color: Theme.colorTextPrimary
            font.pixelSize: DpiSettings.fontScaling(24)
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter

            background: Rectangle {
                color: Theme.colorBackgroundSecondary
                radius: DpiSettings.scaling(16)
                border.color: _root.isError ? Theme.colorRed : Theme.colorBrand
                border.width: _root.isError || _cell.isNext ? DpiSettings.scaling(1) : 0
            }

            Timer {
                interval: _root.maskInterval
                running: _cell.entry !== null && _cell.entry.isNew === true
                onTriggered: _root._maskEntry(_cell.index)
            }
        }
    }
}
