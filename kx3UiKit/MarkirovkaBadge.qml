import QtQuick

// State of a marking code's check: the marking system's words and logo, or with `oism` the
// cash register's own marks.
KXBadge {
    id: _badge

    property string beforeText: ""
    property bool oism: false
    property string status: ""

    // status: [marking system's text, register's text, badge type]
    readonly property var _statuses: ({
        "success": [qsTr("Разрешено"), qsTr("M+"), "secondary"],
        "pending": [qsTr("Ожидает проверки"), qsTr("Ожидает проверки"), "warning"],
        "error": [qsTr("Ошибка"), qsTr("Ошибка"), "attention"],
        "blocked": [qsTr("Запрещено"), qsTr("M-"), "attention"],
        "decision": [qsTr("unknown"), qsTr("M"), "warning"],
        "cancel": [qsTr("Отменена"), qsTr("Не проверено"), "default"]
    })
    readonly property var _unknown: [qsTr("unknown"), qsTr("unknown"), "attention"]

    function chzText() {
        return _styleOf(status)[0]
    }

    function oismText() {
        return _styleOf(status)[1]
    }

    function _styleOf(key) {
        return _statuses.hasOwnProperty(key) ? _statuses[key] : _unknown
    }

    size: "s"
    type: _styleOf(status)[2]
    text: beforeText + (oism ? oismText() : chzText())
    beforeIcon: oism ? "" : "qrc:/kx3uikit/icons/chz-logo-white.svg"
}
