pragma Singleton
import QtQml
import QtQuick
import kx3UiKit

QtObject {
    id: _utils

    // Shared by every dialog that the show functions open. A URL relative to this file:
    // Qt.createComponent(uri, typeName) needs Qt 6.5.
    readonly property Component dialogComponent: Qt.createComponent("StatusDialog.qml")

    readonly property var _monthNames: ["Январь", "Февраль", "Март", "Апрель", "Май", "Июнь", "Июль",
        "Август", "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"]
    readonly property var _textColors: ["#009CF3", "#F36E0E", "#64CC64"]
    readonly property int _highlightLimit: 4096

    function _noop() {
    }

    function _escapeMarkup(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }

    function _missing(value) {
        return value === undefined || value === null
    }

    // A missing value is the empty text.
    function _text(value) {
        return _missing(value) ? "" : String(value)
    }

    // Null for an item that is gone or in no window.
    function _windowOf(item) {
        return item?.Window?.window ?? null
    }

    function _tokenStyle(token, isDarkTheme) {
        if (token.startsWith("\""))
            return token.endsWith(":") ? (isDarkTheme ? "color:#9cdcfe" : "color:#0499d4")
                                       : (isDarkTheme ? "color:#ce9178" : "color:#d38c15")
        if (/true|false/.test(token))
            return isDarkTheme ? "color:#368cd6" : "color:#0000ff"
        if (/null/.test(token))
            return "null"
        return isDarkTheme ? "color:#b5cea8" : "color:#09869e"
    }

    function calculatePercentage(number, part) {
        if (number === 0 || _missing(number) || _missing(part))
            return 0.0
        return part / number * 100.0
    }

    function callback(item) {
        // Taken now: the error still shows in this window once the item is gone.
        const window = _windowOf(item)
        return function (err, body) {
            if (item)
                item.enabled = true
            if (err)
                showErrorDialog(_windowOf(item) ? item : window?.contentItem ?? item, err, body)
        }
    }

    function capitalize(string) {
        const text = _text(string)
        return text.charAt(0).toUpperCase() + text.slice(1)
    }

    function colorByText(text) {
        const value = String(text)
        let sum = 0
        for (let i = 0; i < value.length; ++i)
            sum += value.charCodeAt(i)
        return _textColors[sum % 3]
    }

    function formatMoney(money) {
        return _missing(money) ? "" : MoneyFormatter.formatMoney(money)
    }

    function getFullname(lastname, firstname) {
        lastname = _text(lastname)
        firstname = _text(firstname)
        if (lastname.length > 0 && firstname.length > 0)
            return lastname + " " + firstname.charAt(0) + "."
        if (lastname.length > 0)
            return lastname
        if (firstname.length > 0)
            return firstname
        return qsTr("Гость")
    }

    function getMonthName(index) {
        return Number.isInteger(index) && index >= 0 && index < _monthNames.length
                ? _monthNames[index] : undefined
    }

    function showDialog(parent, params, acceptCb, rejectCb) {
        params.backgroundItem = parent
        const dialog = dialogComponent.createObject(parent, params)
        dialog.accepted.connect(acceptCb ?? _noop)
        dialog.rejected.connect(rejectCb ?? _noop)
        dialog.accepted.connect(() => dialog.destroy())
        dialog.rejected.connect(() => dialog.destroy())
        dialog.open()
    }

    function showErrorDialog(parent, title, message) {
        const dialog = dialogComponent.createObject(parent, {
            "text": title,
            "body": message ?? "",
            "textFormat": Text.PlainText,
            "visibleCancel": false,
            "backgroundItem": parent,
            "isError": true
        })
        dialog.accepted.connect(() => dialog.destroy())
        dialog.rejected.connect(() => dialog.destroy())
        dialog.open()
    }

    function showSuccessDialog(parent, title, message, cb) {
        const dialog = dialogComponent.createObject(parent, {
            "text": title,
            "body": message ?? "",
            "visibleCancel": false,
            "backgroundItem": parent,
            "isError": false
        })
        dialog.accepted.connect(cb ?? _noop)
        dialog.accepted.connect(() => dialog.destroy())
        dialog.rejected.connect(() => dialog.destroy())
        dialog.open()
    }

    function signByUsername(firstname, lastname) {
        firstname = _text(firstname)
        lastname = _text(lastname)
        if (firstname.length === 0)
            return lastname
        if (lastname.length === 0)
            return firstname
        return firstname.charAt(0).toUpperCase() + lastname.charAt(0).toUpperCase()
    }

    // Coloured rich text of a JSON value; markup inside the text is escaped, never interpreted.
    function syntaxHighlight(json, isDarkTheme = true) {
        const text = typeof json === "string" ? json : JSON.stringify(json, undefined, 2) ?? ""
        if (text.length > _highlightLimit)
            return _escapeMarkup(text.substring(0, _highlightLimit))
        const tokens = /("(\\u[a-zA-Z0-9]{4}|\\[^u]|[^\\"])*"(\s*:)?|\b(true|false|null)\b|-?\d+(?:\.\d*)?(?:[eE][+\-]?\d+)?)/g
        return _escapeMarkup(text).replace(tokens, token => "<span style=\"" + _tokenStyle(token, isDarkTheme)
                                                            + "\">" + token + "</span>")
    }

    function withAlpha(color, alpha) {
        if (_missing(color))
            return Qt.rgba(0, 0, 0, 0)
        const c = Qt.color(color)
        return Qt.rgba(c.r, c.g, c.b, alpha)
    }
}
