import QtQuick
import QtQuick.Controls.Basic

KXTextInput {
    id: _root

    readonly property string _flagFolder: "qrc:/kx3uikit/icons/flags/"
    property string currentFlag: _flagFolder + "ru.svg"
    property var model: []

    // Rewrites the text into the grouping of its calling code; follows the code with the
    // current country where the model has its row.
    function elementByText(text) {
        const digits = String(text).replace(/[^0-9]/g, "")
        const longCode = digits.startsWith("37")
        let result = ""
        if (longCode) {
            if (digits.startsWith("374"))
                _selectRow(1)
            else if (digits.startsWith("375"))
                _selectRow(2)
            result = "+" + digits.substring(0, 3)
        } else {
            result = "+" + digits.substring(0, 1)
            if ((_view.currentIndex === 1 || _view.currentIndex === 2) && _hasRow(0)) {
                _view.currentIndex = 0
                currentFlag = _flagOf(0)
            }
            if (_view.currentIndex === 0 && digits.startsWith("9"))
                result = "+79"
            if (_view.currentIndex === 0 && digits.startsWith("8"))
                result = "+7"
        }
        // After the calling code: the area code in brackets, then 3, 2 and 2 digits.
        const sizes = [longCode ? 2 : 3, 3, 2, 2]
        let end = longCode ? 3 : 1
        for (let i = 0; i < sizes.length; ++i) {
            if (digits.length > end)
                result += "()--"[i] + digits.substring(end, end + sizes[i])
            end += sizes[i]
        }
        return result
    }

    function isValid() {
        return text.length === 16 || text.length === 17
    }

    function clearPhone() {
        return text.replace(/[-()]/g, "")
    }

    // A host's null or missing row counts as no row.
    function _hasRow(row) {
        return Array.isArray(model) && row < model.length && !!model[row]
    }

    function _flagOf(row) {
        return _flagFolder + model[row].flag
    }

    function _selectRow(row) {
        if (_view.currentIndex === row || !_hasRow(row))
            return
        currentFlag = _flagOf(row)
        _view.currentIndex = row
    }

    function _rewrite() {
        const formatted = elementByText(text)
        if (formatted !== text)
            text = formatted
    }

    // A pasted text that is a number of its own: a "+" and a calling code the field groups, or a
    // national 8 or 7 and ten digits. It takes the field's place instead of joining its text.
    function _isWholeNumber(pasted) {
        const compact = String(pasted).replace(/[\s().-]/g, "")
        return /^[78][0-9]{10}$/.test(compact) || /^\+(?:7|37[45])[0-9]*$/.test(compact)
    }

    function _clipboardText() {
        _clipboard.clear()
        _clipboard.paste()
        const pasted = _clipboard.text
        _clipboard.clear()
        return pasted
    }

    function _paste() {
        if (_isWholeNumber(_clipboardText()))
            textField.selectAll()
        textField.paste()
    }

    function _choose(row) {
        _view.currentIndex = row
        reset()
        currentFlag = _flagOf(row)
        text = model[row].code
        _popup.close()
    }

    text: "+7"
    headerText: qsTr("Телефон")
    afterIcon: text.trim() !== "" ? "qrc:/kx3uikit/icons/exit-white.svg" : ""
    textField.font.letterSpacing: 1.5
    textField.inputMethodHints: Qt.ImhDigitsOnly
    textField.leftPadding: DpiSettings.scaling(60)
    // The field itself keeps no maximumLength: it would cut a text set from code before the
    // rewriting sees it. The 17 characters are judged on the rewritten edit instead: a grouping
    // holds 17 characters with 12 digits, so an edit with more digits is refused, whatever else
    // it carries (spaces, brackets, dashes of a pasted number).
    textField.validator: RegularExpressionValidator {
        regularExpression: /[^0-9]*(?:[0-9][^0-9]*){0,12}/
    }

    beforeComponent: Component {
        Item {
            width: DpiSettings.scaling(40)
            height: DpiSettings.scaling(24)

            Row {
                Image {
                    width: DpiSettings.scaling(30)
                    height: DpiSettings.scaling(26)
                    source: _root.currentFlag
                }

                Image {
                    y: DpiSettings.scaling(4)
                    width: DpiSettings.scaling(20)
                    height: DpiSettings.scaling(20)
                    source: "qrc:/kx3uikit/icons/arrow-down-gray.svg"
                }
            }

            MouseArea {
                objectName: "kxphoneinput.country_selector"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: _popup.open()
            }
        }
    }

    onTextChanged: _rewrite()
    Component.onCompleted: _rewrite()
    onAfterIconClicked: reset()
    onBeforeIconClicked: _popup.open()

    Connections {
        target: _root.textField.Keys

        function onPressed(event) {
            if (!event.matches(StandardKey.Paste))
                return
            event.accepted = true
            _root._paste()
        }
    }

    // Reads the clipboard, which QML offers only through a text item's paste.
    TextInput {
        id: _clipboard
        visible: false
    }

    Popup {
        id: _popup

        x: 0
        y: _root.height + DpiSettings.scaling(4)
        width: _root.width
        height: DpiSettings.scaling(170)
        leftPadding: 0
        rightPadding: 0
        topPadding: DpiSettings.scaling(6)
        bottomPadding: DpiSettings.scaling(6)
        modal: false
        closePolicy: Popup.CloseOnPressOutsideParent

        background: Rectangle {
            color: _root.backgroundColor
            radius: DpiSettings.scaling(8)
        }

        contentItem: ListView {
            id: _view
            objectName: "kxphoneinput.country_list"
            clip: true
            model: _root.model

            delegate: Label {
                id: _row

                required property int index
                required property var modelData

                // A host's null row keeps its place and shows nothing.
                visible: !!modelData
                width: ListView.view.width
                height: DpiSettings.scaling(40)
                text: modelData ? modelData.country + " " + modelData.code : ""
                textFormat: Text.PlainText
                color: Theme.colorTextPrimary
                font.pixelSize: 16
                font.weight: Font.Medium
                verticalAlignment: Text.AlignVCenter
                leftPadding: DpiSettings.scaling(52)
                background: Rectangle {
                    color: _row.ListView.isCurrentItem ? Theme.colorBrand : "transparent"
                }

                Image {
                    x: DpiSettings.scaling(16)
                    y: DpiSettings.scaling(8)
                    width: DpiSettings.scaling(30)
                    height: DpiSettings.scaling(26)
                    source: _row.modelData ? _root._flagFolder + _row.modelData.flag : ""
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: _root._choose(_row.index)
                }
            }
        }
    }
}
