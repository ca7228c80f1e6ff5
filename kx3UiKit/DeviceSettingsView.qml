import QtQuick
import QtQuick.Controls.Basic
import "internal"

Item {
    id: _view

    property Component cameraPicker: null
    required property var model
    property alias title: _header.title
    property bool visibleTestButton: true

    signal backClicked
    signal saveClicked(bool needCheck)

    function _chooseLevel(level) {
        _view.model.minUsefulLevel = level
    }

    visible: false

    // Shown again at the first level, whatever the model's level is.
    StackView.onDeactivated: _private.resetTabs()

    QtObject {
        id: _private

        signal resetTabs
    }

    PagePanel {
        id: _panel

        page: _view

        PageHeader {
            id: _header

            x: DpiSettings.scaling(24)
            y: DpiSettings.scaling(24)
            backSource: Theme.isDark ? "qrc:/kx3uikit/icons/arrow-back-white.svg"
                                     : "qrc:/kx3uikit/icons/arrow-back-gray.svg"
            title: qsTr("Редактирование устройства")
            onBackClicked: _view.backClicked()
        }

        ListView {
            id: _list

            x: DpiSettings.scaling(24)
            y: DpiSettings.scaling(80)
            width: _panel.width - DpiSettings.scaling(48)
            height: _panel.height - DpiSettings.scaling(80)
            clip: true
            leftMargin: DpiSettings.scaling(8)
            rightMargin: DpiSettings.scaling(8)
            bottomMargin: DpiSettings.scaling(16)
            spacing: DpiSettings.scaling(16)
            interactive: contentHeight + bottomMargin > height
            model: _view.model

            header: Item {
                width: _list.width - _list.leftMargin - _list.rightMargin
                height: _tabs.height + _list.spacing

                TabBar {
                    id: _tabs

                    spacing: DpiSettings.scaling(16)
                    background: null

                    Connections {
                        target: _private

                        function onResetTabs() {
                            _tabs.currentIndex = 0
                        }
                    }

                    KXTabButton {
                        text: qsTr("Базовые")
                        isCurrent: _tabs.currentIndex === 0
                        onClicked: _view._chooseLevel(0)
                    }

                    KXTabButton {
                        text: qsTr("Расширенные")
                        isCurrent: _tabs.currentIndex === 1
                        onClicked: _view._chooseLevel(1)
                    }

                    KXTabButton {
                        text: qsTr("Экспертные")
                        isCurrent: _tabs.currentIndex === 2
                        onClicked: _view._chooseLevel(2)
                    }
                }
            }

            delegate: DeviceSettingsDelegate {
                id: _row

                required property var model

                width: _list.width - _list.leftMargin - _list.rightMargin
                title: _row.model.name
                titleLevel: _row.model.level
                body: _row.model.value
                componentType: _row.model.widgetType ?? ""
                description: _row.model.comment ?? ""
                error: _row.model.errorText ?? ""
                fieldOptions: _row.model.options
                fieldType: _row.model.dataType
                isLoading: _row.model.isLoading
                isRequired: _row.model.isRequired
                onlyVariants: _row.model.onlyVariants
                additionalData: _row.model.additionalData
                cameraPicker: _view.cameraPicker
                onBodyInputed: value => _row.model.value = value
            }
        }
    }

    PageFooter {
        y: _view.height - height
        width: _view.width
        rightMargin: DpiSettings.scaling(20)
        spacing: DpiSettings.scaling(16)

        TextButton {
            size: "l"
            type: "primary"
            text: qsTr("Сохранить и проверить")
            visible: _view.visibleTestButton
            onClicked: _view.saveClicked(true)
        }

        TextButton {
            objectName: "settingspage.button_save"
            size: "l"
            type: "secondary"
            text: qsTr("Сохранить")
            onClicked: _view.saveClicked(false)
        }
    }
}
