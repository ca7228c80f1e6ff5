import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Effects

Column {
    id: _root

    property string afterIcon: ""
    property bool afterIconVisible: text !== ""
    property string afterText: ""
    property color backgroundColor: Theme.colorBackgroundBasic
    property Component beforeComponent: _beforeIconComponent
    property string beforeIcon: ""
    property alias echoMode: _textField.echoMode
    property double fieldHeight: DpiSettings.scaling(56)
    property double fieldRadius: DpiSettings.scaling(8)
    property string footerText: ""
    property alias headerLabel: _headerLabel
    property string headerText: ""
    property color headerTextColor: Theme.colorTextSecondary
    property string inputMask: ""
    readonly property bool isEmpty: text.trim() === ""
    property bool isError: false
    property string placeholderText: ""
    property color placeholderTextColor: Theme.colorTextSecondary
    property alias text: _textField.text
    property alias textField: _textField
    property alias valueFontSize: _textField.font.pixelSize

    signal afterIconClicked
    signal beforeIconClicked
    signal editingFinished
    signal textEdited

    function reset() {
        _textField.clear()
    }

    function close() {
        _textField.clear()
    }

    function _leftSlotComponent() {
        if (beforeComponent !== _beforeIconComponent)
            return beforeComponent
        return beforeIcon !== "" ? _beforeIconComponent : null
    }

    spacing: DpiSettings.scaling(4)
    width: DpiSettings.scaling(289)

    Timer {
        id: _debounce
        interval: 500
        repeat: false
        onTriggered: _root.textEdited()
    }

    Component {
        id: _beforeIconComponent

        Item {
            width: DpiSettings.scaling(20)
            height: DpiSettings.scaling(20)

            Image {
                id: _beforeImage
                anchors.fill: parent
                source: _root.beforeIcon
            }

            MouseArea {
                anchors.fill: _beforeImage
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    _root.beforeIconClicked()
                    _beforeImage.forceActiveFocus()
                }
            }

            MultiEffect {
                anchors.fill: _beforeImage
                source: _beforeImage
                colorization: 1.0
                colorizationColor: Theme.colorIconSecondary
                visible: !Theme.isDark && Theme.isEnabledEffects
            }
        }
    }

    Component {
        id: _afterIconComponent

        Item {
            visible: _root.afterIconVisible

            Image {
                id: _afterImage
                source: _root.afterIcon
            }

            MouseArea {
                anchors.fill: _afterImage
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    _root.afterIconClicked()
                    _afterImage.forceActiveFocus()
                }
            }

            MultiEffect {
                anchors.fill: parent
                source: _afterImage
                colorization: 1.0
                colorizationColor: Theme.colorIconSecondary
                visible: !Theme.isDark && Theme.isEnabledEffects
            }
        }
    }

    Component {
        id: _afterTextComponent

        Label {
            text: _root.afterText
            color: Theme.colorTextPrimary
            verticalAlignment: Text.AlignTop
            elide: Text.ElideNone
            clip: false
        }
    }

    Label {
        id: _headerLabel
        width: _root.width
        height: _root.headerText.trim() !== "" ? DpiSettings.scaling(24) : 0
        text: _root.headerText
        color: _root.headerTextColor
        font.pixelSize: DpiSettings.fontScaling(14)
        elide: Text.ElideMiddle
        verticalAlignment: Text.AlignVCenter
    }

    TextField {
        id: _textField

        width: _root.width
        height: _root.fieldHeight
        color: Theme.colorTextPrimary
        font.pixelSize: DpiSettings.fontScaling(16)
        verticalAlignment: TextInput.AlignVCenter
        inputMask: _root.inputMask
        leftPadding: _root.beforeIcon !== "" ? DpiSettings.scaling(48) : DpiSettings.scaling(12)
        rightPadding: _root.afterIcon !== "" || _root.afterText !== "" ? DpiSettings.scaling(48)
                                                                        : DpiSettings.scaling(12)
        opacity: enabled ? 1 : 0.5
        placeholderText: _root.placeholderText
        placeholderTextColor: _root.placeholderTextColor
        selectedTextColor: Theme.colorTextPrimary
        selectionColor: Theme.colorTextSelection
        cursorDelegate: KXCursor {
            isError: _root.isError
        }

        background: Rectangle {
            width: _root.width
            height: _textField.height
            color: _root.backgroundColor
            radius: _root.fieldRadius
            border.color: _root.isError ? Theme.colorRed : Theme.colorBrand
            border.width: _root.isError || _textField.activeFocus ? DpiSettings.scaling(1) : 0
        }

        onTextEdited: {
            _root.isError = false
            _debounce.restart()
        }
        onEditingFinished: _root.editingFinished()

        Loader {
            id: _leftSlot
            objectName: "kxtextinput.before_slot"
            x: DpiSettings.scaling(12)
            y: (_textField.height - height) / 2
            sourceComponent: _root._leftSlotComponent()
        }

        Loader {
            id: _rightSlot
            objectName: "kxtextinput.after_slot"
            x: _root.width - DpiSettings.scaling(20) - DpiSettings.scaling(12)
            y: (_textField.height - DpiSettings.scaling(20)) / 2
            width: DpiSettings.scaling(20)
            height: DpiSettings.scaling(20)
            sourceComponent: _root.afterText !== "" ? _afterTextComponent : _afterIconComponent
        }
    }

    Label {
        id: _footerLabel
        width: _root.width
        height: DpiSettings.scaling(16)
        text: _root.footerText
        // Error texts often come from a device or a server: shown as typed.
        textFormat: Text.PlainText
        color: Theme.colorRed
        font.pixelSize: DpiSettings.fontScaling(12)
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        visible: _root.isError && _root.footerText !== ""
    }
}
