import QtQuick
import "internal"

Rectangle {
    id: _root

    property var model
    property string action: ""

    signal languageSelected(string language)
    signal backClicked

    color: Theme.colorBackgroundPrimary
    radius: DpiSettings.scaling(12)

    PageHeader {
        x: DpiSettings.scaling(24)
        y: DpiSettings.scaling(24)
        height: DpiSettings.scaling(48)
        fixedBackColor: false
        backObjectName: "languageselectwidget.back_button"
        title: qsTr("Выбор языка")
        titleWeight: Font.Bold
        onBackClicked: _root.backClicked()
    }

    ListView {
        id: _list
        objectName: "languageselectwidget.list"

        x: DpiSettings.scaling(24)
        y: DpiSettings.scaling(92)
        width: _root.width - DpiSettings.scaling(48)
        height: DpiSettings.scaling(460)
        clip: true
        currentIndex: -1
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        model: _root.model

        delegate: Item {
            id: _row

            required property var modelData

            // A host's null row keeps its place and shows nothing.
            visible: !!modelData
            width: ListView.view.width
            height: DpiSettings.scaling(40)

            KXRadioButton {
                x: DpiSettings.scaling(12)
                width: _row.width - DpiSettings.scaling(24)
                height: DpiSettings.scaling(40)
                padding: 0
                text: _row.modelData ? _row.modelData.name : ""
                font.pixelSize: DpiSettings.fontScaling(16)
                font.weight: Font.Normal
                checked: !!_row.modelData && _root.action === _row.modelData.action
                onClicked: _root.action = _row.modelData.action
            }

            KXDivider {
                y: _row.height - height
                width: _row.width
            }
        }
    }

    TextButton {
        objectName: "languageselectwidget.save_button"
        x: DpiSettings.scaling(24)
        y: _root.height - DpiSettings.scaling(24) - height
        width: _root.width - DpiSettings.scaling(48)
        size: "l"
        type: "secondary"
        text: qsTr("Сохранить")
        onClicked: _root.languageSelected(_root.action)
    }
}
