import QtQuick
import QtQuick.Controls.Basic
import "internal"

// The keyboard's language list: reports the code of the clicked row and leaves closing to the host.
Popup {
    id: _popup

    required property var model

    readonly property int _rowHeight: DpiSettings.scaling(25)

    signal clicked(string code)

    function _rowCount(): int {
        if (!model)
            return 0
        return model.length !== undefined ? model.length : (model.count !== undefined ? model.count : 0)
    }

    closePolicy: Popup.CloseOnPressOutsideParent
    dim: false
    modal: false
    padding: 0
    width: DpiSettings.scaling(150)
    height: Math.min(width, _rowCount() * _rowHeight)

    background: ShadowedBackground {
        color: Theme.colorBackgroundMenu
        radius: 8
    }

    contentItem: ListView {
        id: _list
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        model: _popup.model

        delegate: Label {
            id: _row

            required property var modelData

            // A host's null row keeps its place and shows nothing.
            visible: !!modelData
            width: ListView.view.width
            height: _popup._rowHeight
            leftPadding: DpiSettings.scaling(8)
            text: modelData ? modelData.title : ""
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
            color: _rowArea.containsPress ? Theme.colorTextMenuPressed : Theme.colorTextMenu

            MouseArea {
                id: _rowArea
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: _popup.clicked(_row.modelData.code)
            }
        }
    }
}
