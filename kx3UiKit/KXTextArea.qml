import QtQuick
import QtQuick.Controls.Basic

Column {
    id: _root

    property color areaColor: Theme.colorBackgroundSecondary
    property real areaHeight: DpiSettings.scaling(232)
    property color areaTextColor: Theme.colorTextSecondary
    property alias headerLabel: _headerLabel
    property string headerText: ""
    property color headerTextColor: Theme.colorTextSecondary
    property bool isError: false
    property int maxLength: 1024
    property string placeholderText: ""
    property alias text: _textArea.text
    property alias textArea: _textArea

    function clearArea() {
        _textArea.clear()
    }

    // Edits record undo steps; an assignment of the whole text clears the history. So a text
    // that a host assigns is kept whole, while an edit may not grow the text past maxLength.
    function _checkLength() {
        if (_textArea._reverting)
            return
        const position = _textArea.cursorPosition
        const current = _textArea.text
        const previous = _textArea.lastValidText
        if (current.length <= maxLength || !_textArea.canUndo || current.length <= previous.length) {
            _textArea.lastValidText = current
            return
        }
        _textArea._reverting = true
        _undoEdit(previous, current)
        _textArea._reverting = false
        _textArea.cursorPosition = Math.min(position, previous.length)
    }

    // Puts back the one range the edit changed, so a host's binding on text stays in force.
    function _undoEdit(previous, current) {
        const isHigh = code => code >= 0xD800 && code <= 0xDBFF
        const isLow = code => code >= 0xDC00 && code <= 0xDFFF
        let head = 0
        const shorter = Math.min(previous.length, current.length)
        while (head < shorter && previous[head] === current[head])
            ++head
        if (head > 0 && isHigh(current.charCodeAt(head - 1)))
            --head
        let tail = 0
        while (tail < previous.length - head && tail < current.length - head
               && previous[previous.length - 1 - tail] === current[current.length - 1 - tail])
            ++tail
        if (tail > 0 && isLow(current.charCodeAt(current.length - tail)))
            --tail
        _textArea.remove(head, current.length - tail)
        _textArea.insert(head, previous.substring(head, previous.length - tail))
        if (_textArea.text !== previous)
            _textArea.text = previous
    }

    spacing: 0
    width: DpiSettings.scaling(289)

    Label {
        id: _headerLabel
        width: _root.width
        height: _root.headerText.trim().length > 0 ? DpiSettings.scaling(24) : 0
        text: _root.headerText
        color: _root.headerTextColor
        font.pixelSize: DpiSettings.fontScaling(16)
        elide: Text.ElideMiddle
        verticalAlignment: Text.AlignVCenter
    }

    ScrollView {
        id: _scrollView
        width: _root.width
        height: _root.areaHeight
        clip: true

        TextArea {
            id: _textArea

            property string lastValidText: ""
            property bool _reverting: false

            width: _root.width
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            color: _root.areaTextColor
            font.pixelSize: DpiSettings.fontScaling(14)
            placeholderText: _root.placeholderText
            placeholderTextColor: Theme.colorTextSecondary
            selectedTextColor: Theme.colorTextPrimary
            selectionColor: Theme.colorTextSelection
            cursorDelegate: KXCursor {
                isError: _root.isError
            }

            background: Rectangle {
                color: _root.areaColor
                radius: DpiSettings.scaling(12)
                border.color: _root.isError ? Theme.colorRed : Theme.colorBrand
                border.width: _root.isError || _textArea.activeFocus ? DpiSettings.scaling(1) : 0
            }

            onTextChanged: _root._checkLength()
        }
    }
}
