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
            let entries = model.slice()
            if (password !== "" && entries.length > 0) {
                const last = entries[entries.length - 1]
                entries[entries.length - 1] = { letter: last.letter, isNew: false }
            }
            entries.push({ letter: String(letter), isNew: true })
            password = password + String(letter)
            model = entries
        }
        if (isFull())
            filled()
    }

    function popLetter() {
        if (model.length === 0)
            return
        const last = model[model.length - 1]
        password = password.slice(0, Math.max(0, password.length - last.letter.length))
        model = model.slice(0, model.length - 1)
    }

    function reset() {
        password = ""
        model = []
    }

    function isFull() {
        return password.length === length
    }

    function _maskEntry(index) {
        if (index >= model.length || !model[index].isNew)
            return
        model = model.map((entry, i) => i === index ? { letter: entry.letter, isNew: false } : entry)
    }

    spacing: DpiSettings.scaling(16)

    Repeater {
        model: _root.length

        Label {
            id: _cell

            required property int index
            readonly property var entry: index < _root.model.length ? _root.model[index] : null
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
