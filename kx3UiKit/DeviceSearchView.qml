import QtQuick
import QtQuick.Controls.Basic

Rectangle {
    id: _view

    property var deviceModel

    signal startedSearching
    signal stoppedSearching

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    radius: DpiSettings.scaling(12)
    color: Theme.colorBackgroundBasic

    Label {
        x: DpiSettings.scaling(24)
        y: DpiSettings.scaling(24)
        text: qsTr("Поиск оборудования")
        color: Theme.colorTextPrimary
        font.pixelSize: DpiSettings.fontScaling(16)
        font.weight: Font.Medium
    }

    KXSwitch {
        id: _switch

        x: _view.width - width - DpiSettings.scaling(24)
        y: DpiSettings.scaling(24)
        onToggled: checked ? _view.startedSearching() : _view.stoppedSearching()
    }

    Label {
        x: DpiSettings.scaling(24)
        y: DpiSettings.scaling(73)
        text: _switch.checked
              ? qsTr("Убедитесь, что на оборудовании, которое вы хотите подключить, включен режим сопряжения  ")
              : qsTr("Включите поиск, чтобы подключить оборудование поблизости")
        color: Theme.colorTextPrimary
        font.pixelSize: DpiSettings.fontScaling(14)
        wrapMode: Text.NoWrap
        elide: Text.ElideNone
    }

    ListView {
        id: _list

        x: DpiSettings.scaling(24)
        y: DpiSettings.scaling(113)
        width: _view.width - DpiSettings.scaling(48)
        height: _view.height - DpiSettings.scaling(113) - DpiSettings.scaling(12)
        spacing: DpiSettings.scaling(8)
        clip: true
        interactive: contentHeight > height
        visible: _switch.checked
        model: _view.deviceModel

        delegate: DeviceSearchDelegate {
            width: _list.width
        }
    }
}
