import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 600
    height: 400

    ListModel {
        id: _found
        ListElement { type: "Принтер"; connectionType: "ip"; ip: "192.168.1.20"; port: 9100; mac: "" }
        ListElement { type: "Ккт"; connectionType: "bluetooth"; ip: ""; port: 0; mac: "00:11:22:33:44:55" }
    }

    ListView {
        id: _list
        width: 500
        height: 300
        spacing: 8
        model: _found
        delegate: DeviceSearchDelegate {
            width: ListView.view.width
        }
    }

    Component {
        id: _tileComponent
        DeviceSearchDelegate {
            connectionType: "ip"
            ip: "10.0.0.5"
            mac: "AA:BB"
            port: 8080
            type: "Принтер"
        }
    }

    TestCase {
        name: "DeviceSearchDelegate"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function leftRow(tile) {
            return tile.children[0]
        }

        function parts(tile) {
            const row = leftRow(tile)
            return {
                picture: row.children[0],
                first: row.children[1].children[0],
                second: row.children[1].children[1],
                link: tile.children[1].children[0],
                linkRow: tile.children[1]
            }
        }

        function test_device_data() {
            return [
                { tag: "printer", type: "Принтер", icon: "qrc:/kx3uikit/icons/printer-gray.svg" },
                { tag: "register", type: "Ккт", icon: "qrc:/kx3uikit/icons/terminal-gray.svg" },
                { tag: "register other case", type: "ККТ", icon: "qrc:/kx3uikit/icons/warning-gray.svg" },
                { tag: "acquiring", type: "Эквайринг", icon: "qrc:/kx3uikit/icons/acquiring-gray.svg" },
                { tag: "scales", type: "Весы", icon: "qrc:/kx3uikit/icons/scale-gray.svg" },
                { tag: "other", type: "Сканер", icon: "qrc:/kx3uikit/icons/warning-gray.svg" },
                { tag: "member name", type: "toString", icon: "qrc:/kx3uikit/icons/warning-gray.svg" }
            ]
        }

        function test_device(data) {
            const tile = createTemporaryObject(_tileComponent, _root, { type: data.type })
            const p = parts(tile)
            compare(String(p.picture.source), data.icon)
            compare(p.first.text, data.type)
            compare(p.picture.status, Image.Ready)
        }

        function test_link_data() {
            return [
                { tag: "ip", connectionType: "ip", ip: "10.0.0.5", port: 8080, mac: "AA:BB",
                  text: "IP: 10.0.0.5:8080", icon: "qrc:/kx3uikit/icons/world-white.svg" },
                { tag: "ip without address", connectionType: "ip", ip: "", port: 8080, mac: "AA:BB",
                  text: "IP: :8080", icon: "qrc:/kx3uikit/icons/world-white.svg" },
                { tag: "bluetooth", connectionType: "bluetooth", ip: "10.0.0.5", port: 1, mac: "AA:BB",
                  text: "bluetooth AA:BB", icon: "qrc:/kx3uikit/icons/bluetooth-white.svg" },
                { tag: "cable", connectionType: "usb", ip: "10.0.0.5", port: 1, mac: "AA:BB",
                  text: "usb AA:BB", icon: "" },
                { tag: "IP in capitals", connectionType: "IP", ip: "10.0.0.5", port: 1, mac: "AA:BB",
                  text: "IP AA:BB", icon: "" }
            ]
        }

        function test_link(data) {
            const tile = createTemporaryObject(_tileComponent, _root, {
                connectionType: data.connectionType, ip: data.ip, port: data.port, mac: data.mac })
            const p = parts(tile)
            compare(p.second.text, data.text)
            compare(String(p.link.source), data.icon)
            compare(p.link.width, 20)
            compare(p.linkRow.width, 20)
        }

        function test_geometry() {
            const tile = createTemporaryObject(_tileComponent, _root)
            compare(tile.width, _root.width)
            compare(tile.height, 64)
            compare(tile.radius, 12)
            verify(Qt.colorEqual(tile.color, Theme.colorBackgroundMain))
            const p = parts(tile)
            compare(leftRow(tile).x, 12)
            compare(leftRow(tile).y, 12)
            compare(p.picture.y, 4)
            compare(p.picture.width, 32)
            compare(p.first.font.pixelSize, 16)
            compare(p.second.font.pixelSize, 12)
            compare(p.first.font.weight, Font.DemiBold)
            compare(p.linkRow.x, tile.width - 20 - 12)
            compare(p.linkRow.y, 22)
        }

        function test_inListView() {
            tryVerify(() => _list.itemAtIndex(1) !== null)
            const second = _list.itemAtIndex(1)
            compare(second.width, 500)
            compare(parts(second).second.text, "bluetooth 00:11:22:33:44:55")
            compare(parts(_list.itemAtIndex(0)).second.text, "IP: 192.168.1.20:9100")
        }
    }
}
