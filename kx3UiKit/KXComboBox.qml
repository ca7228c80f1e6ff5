import QtQuick
import QtQuick.Controls.Basic
import Qt5Compat.GraphicalEffects
import "internal"
import "internal/ComboBoxRows.js" as ComboBoxRows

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
        if (textRole !== "")
            return ComboBoxRows.roleText(model, textRole)
        return ComboBoxRows.text(model.modelData !== undefined ? model.modelData : model.display)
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

    background: ComboBoxField {
        border.width: _root.isError ? 1 : 0
        color: _root.backgroundColor
    }

    contentItem: ComboBoxValue {
        id: _valueLabel
        control: _root
    }

    indicator: ComboBoxArrow {
        control: _root
        source: _root.source
    }

    popup: ComboBoxPopup {
        color: Theme.colorBackgroundSecondary
        control: _root

        contentItem: ComboBoxList {
            id: _list
            control: _root
            maxHeight: _root.popupHeight

            // The rows cut to the popup's rounded corners.
            LazyLayerEffect {
                target: _list
                effect: Component {
                    OpacityMask {
                        id: _mask
                        maskSource: _maskShape

                        Rectangle {
                            id: _maskShape
                            width: _mask.width
                            height: _mask.height
                            radius: DpiSettings.scaling(8)
                            visible: false
                        }
                    }
                }
            }
        }
    }

    delegate: ComboBoxRow {
        control: _root
        text: _root.rowText(model)
    }
}
