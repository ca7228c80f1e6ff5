import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Effects
import Qt5Compat.GraphicalEffects
import "internal"

ComboBox {
    id: _root

    property color backgroundColor: Theme.colorBackgroundSecondary
    property bool isError: false
    property double popupHeight: DpiSettings.scaling(260)
    property string source: "qrc:/kx3uikit/icons/arrow-down-gray.svg"
    property alias valueFontSize: _valueLabel.font.pixelSize

    // Text of a row: the member named by textRole, else modelData, else the display role.
    function rowText(model) {
        if (!model)
            return ""
        let value
        if (textRole === "")
            value = model.modelData !== undefined ? model.modelData : model.display
        else if (model[textRole] !== undefined)
            value = model[textRole]
        else if (model.modelData instanceof Object)
            value = model.modelData[textRole]
        return value === undefined || value === null ? "" : String(value)
    }

    currentIndex: 0
    width: DpiSettings.scaling(289)
    height: DpiSettings.scaling(48)
    opacity: enabled ? 1 : 0.5
    // The value label lies at the box's left edge and is 233 wide; the rest is the arrow's.
    leftPadding: 0
    topPadding: 0
    bottomPadding: 0
    rightPadding: Math.max(0, width - DpiSettings.scaling(233))

    background: Rectangle {
        color: _root.backgroundColor
        radius: DpiSettings.scaling(8)
        border.color: Theme.colorRed
        border.width: _root.isError ? 1 : 0
    }

    contentItem: Label {
        id: _valueLabel
        width: DpiSettings.scaling(233)
        height: _root.height
        padding: DpiSettings.scaling(12)
        text: _root.displayText
        color: Theme.colorTextPrimary
        font.pixelSize: DpiSettings.fontScaling(16)
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }

    indicator: ComboBoxArrow {
        control: _root
        source: _root.source
    }

    delegate: KXComboBoxDelegate {
        required property var model

        width: _root.width
        text: _root.rowText(model)
        isCurrentIndex: _root.currentIndex === index
    }

    popup: Popup {
        y: _root.height + DpiSettings.scaling(4)
        width: _root.width
        padding: 0
        implicitHeight: contentItem.implicitHeight
        closePolicy: Popup.CloseOnPressOutsideParent

        background: Rectangle {
            id: _popupBackground
            color: Theme.colorBackgroundSecondary
            radius: DpiSettings.scaling(8)

            LazyLayerEffect {
                target: _popupBackground
                effect: Component {
                    MultiEffect {
                        shadowEnabled: true
                        shadowBlur: 0.25
                        shadowColor: "#80000000"
                        shadowHorizontalOffset: 0
                        shadowVerticalOffset: 0
                    }
                }
            }

            // Only a texture for the list's mask.
            Rectangle {
                id: _listMask
                width: _popupBackground.width
                height: _popupBackground.height
                radius: DpiSettings.scaling(8)
                visible: false
            }
        }

        contentItem: ListView {
            id: _list
            clip: true
            implicitHeight: Math.min(contentHeight + spacing, _root.popupHeight)
            model: _root.popup.visible ? _root.delegateModel : null
            currentIndex: _root.highlightedIndex
            highlightMoveDuration: 0

            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AsNeeded
            }

            LazyLayerEffect {
                target: _list
                effect: Component {
                    OpacityMask {
                        maskSource: _listMask
                    }
                }
            }
        }
    }
}
