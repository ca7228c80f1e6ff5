import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Effects
import "internal"
import "internal/ComboBoxRows.js" as ComboBoxRows

ComboBox {
    id: _root

    property color backgroundColor: Theme.colorBackgroundBasic
    property double popupHeight: DpiSettings.scaling(260)
    property string source: "qrc:/kx3uikit/icons/arrow-down-gray.svg"

    signal clickAllButton

    // Text of a row: the member named by textRole, and nothing else.
    function rowText(model) {
        return model && textRole !== "" ? ComboBoxRows.roleText(model, textRole) : ""
    }

    function _chooseAll() {
        currentIndex = -1
        popup.close()
        clickAllButton()
    }

    currentIndex: 0
    width: DpiSettings.scaling(289)
    height: DpiSettings.scaling(48)
    // The value label lies at the box's left edge and is 233 wide; the rest is the arrow's.
    leftPadding: 0
    topPadding: 0
    bottomPadding: 0
    rightPadding: Math.max(0, width - DpiSettings.scaling(233))

    background: ComboBoxField {
        color: _root.backgroundColor
    }

    contentItem: ComboBoxValue {
        control: _root
        text: _root.currentIndex === -1 ? qsTr("Все") : _root.displayText
    }

    indicator: ComboBoxArrow {
        control: _root
        source: _root.source
    }

    popup: ComboBoxPopup {
        color: Theme.colorBackgroundBasic
        control: _root

        contentItem: Column {
            id: _column

            KXComboBoxDelegate {
                id: _allRow
                index: -1
                width: _root.width
                text: qsTr("Все")
                isCurrentIndex: _root.currentIndex === -1
                onClicked: _root._chooseAll()

                LazyLayerEffect {
                    target: _allRow
                    effect: Component {
                        MultiEffect {
                            maskEnabled: true
                            maskSource: _allMask
                        }
                    }
                }
            }

            ComboBoxList {
                id: _list
                control: _root
                maxHeight: _root.popupHeight
                width: _column.width
                height: implicitHeight

                LazyLayerEffect {
                    target: _list
                    effect: Component {
                        MultiEffect {
                            maskEnabled: true
                            maskSource: _listMask
                        }
                    }
                }
            }

            // Textures of the two masks, drawn only into their layers; a canvas repaints itself
            // when its size or radii change.
            RoundedRectangle {
                id: _allMask
                width: _allRow.width
                height: DpiSettings.scaling(48)
                topLeftRadius: DpiSettings.scaling(8)
                topRightRadius: DpiSettings.scaling(8)
                color: "black"
                visible: false
                layer.enabled: Theme.isEnabledEffects
            }

            RoundedRectangle {
                id: _listMask
                width: _list.width
                height: _list.height
                bottomLeftRadius: DpiSettings.scaling(8)
                bottomRightRadius: DpiSettings.scaling(8)
                color: "black"
                visible: false
                layer.enabled: Theme.isEnabledEffects
            }
        }
    }

    delegate: ComboBoxRow {
        control: _root
        text: _root.rowText(model)
    }
}
