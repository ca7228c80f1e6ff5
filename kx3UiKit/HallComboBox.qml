import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Effects
import "internal"

ComboBox {
    id: _root

    property color backgroundColor: Theme.colorBackgroundBasic
    property double popupHeight: DpiSettings.scaling(260)
    property string source: "qrc:/kx3uikit/icons/arrow-down-gray.svg"

    signal clickAllButton

    function rowText(model) {
        if (!model || textRole === "")
            return ""
        let value = model[textRole]
        if (value === undefined && model.modelData instanceof Object)
            value = model.modelData[textRole]
        return value === undefined || value === null ? "" : String(value)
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

    background: Rectangle {
        color: _root.backgroundColor
        radius: DpiSettings.scaling(8)
    }

    contentItem: Label {
        width: DpiSettings.scaling(233)
        height: _root.height
        padding: DpiSettings.scaling(12)
        text: _root.currentIndex === -1 ? qsTr("Все") : _root.displayText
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
        id: _popup

        y: _root.height + DpiSettings.scaling(4)
        width: _root.width
        padding: 0
        implicitHeight: contentItem.implicitHeight
        closePolicy: Popup.CloseOnPressOutsideParent

        background: Rectangle {
            id: _popupBackground
            color: Theme.colorBackgroundBasic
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
        }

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

            ListView {
                id: _list
                width: _column.width
                implicitHeight: Math.min(contentHeight + spacing, _root.popupHeight)
                height: implicitHeight
                clip: true
                model: _popup.visible ? _root.delegateModel : null
                currentIndex: _root.highlightedIndex
                highlightMoveDuration: 0

                ScrollBar.vertical: ScrollBar {
                    policy: ScrollBar.AsNeeded
                }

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
}
