import QtQuick
import QtQuick.Controls.Basic

ItemDelegate {
    id: _delegate

    property string description: ""
    property string highlightText: ""
    required property int index
    property bool isCurrentIndex: false
    property color popupColor: Theme.colorBackgroundBasic

    readonly property bool _hovered: _hover.hovered

    function escaped(value) {
        return UiUtils._escapeMarkup(String(value))
    }

    // Lower case per character, so that positions in the result are positions in the source.
    function _lowered(value) {
        let result = ""
        for (const c of String(value).split("")) {
            const lower = c.toLowerCase()
            result += lower.length === 1 ? lower : c
        }
        return result
    }

    function _rgbName(color) {
        const c = Qt.color(color)
        const hex = v => ("0" + Math.round(v * 255).toString(16)).slice(-2)
        return "#" + hex(c.r) + hex(c.g) + hex(c.b)
    }

    function markedText(value) {
        const source = String(value)
        const start = _lowered(source).indexOf(_lowered(highlightText))
        if (start < 0)
            return escaped(source)
        const end = start + highlightText.length
        return escaped(source.substring(0, start))
                + "<font color=\"" + _rgbName(Theme.colorBrand) + "\">"
                + escaped(source.substring(start, end)) + "</font>"
                + escaped(source.substring(end))
    }

    width: ListView.view ? ListView.view.width : implicitWidth
    height: description !== "" ? DpiSettings.scaling(64) : DpiSettings.scaling(48)

    background: Rectangle {
        color: _delegate._hovered ? Theme.colorBrand : _delegate.popupColor
        opacity: _delegate._hovered && !_delegate.isCurrentIndex ? 0.5 : 1
    }

    contentItem: Item {}

    Column {
        x: DpiSettings.scaling(16)
        width: _delegate.width
        height: _delegate.height

        Label {
            id: _mainLabel
            width: parent.width - DpiSettings.scaling(16)
            height: _delegate.description !== "" ? DpiSettings.scaling(28) : parent.height
            color: Theme.colorTextPrimary
            font.pixelSize: DpiSettings.fontScaling(16)
            elide: Text.ElideRight
            verticalAlignment: _delegate.description !== "" ? Text.AlignBottom : Text.AlignVCenter
            textFormat: _delegate.highlightText !== "" ? Text.StyledText : Text.PlainText
            text: _delegate.highlightText !== "" ? _delegate.markedText(_delegate.text) : _delegate.text
        }

        Label {
            id: _descriptionLabel
            width: parent.width - DpiSettings.scaling(16)
            visible: _delegate.description !== ""
            color: Theme.colorTextSecondary
            font.pixelSize: DpiSettings.fontScaling(14)
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: _delegate.description
        }
    }

    HoverHandler {
        id: _hover
        cursorShape: Qt.PointingHandCursor
    }
}
