import QtQuick
import QtQuick.Controls
import QtTest
import kx3UiKit
import kx3.test
import "../probes/itemsearch.js" as ItemSearch

// Texts from devices, servers and hosts' data reach the kit's labels: each is shown as typed,
// and markup in it neither formats the text nor makes the kit fetch a picture.
Item {
    id: _root
    width: 1280
    height: 800

    TestHttpServer {
        id: _server
    }

    // A caption of the test's own, as a host writes one: its picture is fetched. Its request
    // comes after any that the item under test has made, so the count below is final. Every
    // case has addresses of its own: the engine keeps pictures it has loaded.
    Component {
        id: _controlComponent
        KXBadge {
            size: "m"
        }
    }

    Component {
        id: _kktComponent
        KktDelegate {
            width: 1100
            configurationVersion: "3.1"; deviceModel: "Атол 30Ф"; ffdVersion: "1.2"; firmwareVersion: "5.8"
            fnContainsKeysUpdaterServerUri: false; fnCriticalError: false; fnError: ""; fnFfdVersion: "1.2"
            fnLivePhase: "fiscal"; fnMemoryOverflow: false; fnNeedReplacement: false; fnNumber: "996044"
            fnNumberOfRegistrations: "2"; fnOfdTimeout: false; fnRegistrationsRemaining: "28"
            fnResourceExhausted: false; fnStateDescription: ""; fnValidityDate: 0; fnVersion: "fn-1.1"
            index: 0; isBusy: false; isConnected: true; lastSuccessConnectionAt: 0; legalEntityName: ""
            modelCode: 57; name: "Касса 1"; networkError: ""; notSentCount: 0; ofdError: ""; ofdName: ""
            receiptLineLength: 48; receiptLineLengthPix: 576; registrationNumber: ""; serialNumber: ""
            shiftStateName: "closed"; type: "atol"; uuid: "k1"
        }
    }

    Component {
        id: _remoteKktComponent
        RemoteKktDelegate {
            width: 1100
            isFullShow: true
            name: "Касса бара"; deviceModel: "Атол 30Ф"; isOnline: true; ownerTerminalName: "Bar"
            terminalUserId: 17; legalEntityName: "ООО Ромашка"; serialNumber: "0010"; shiftStateName: "opened"
            uuid: "rk-1"; index: 0
        }
    }

    Component {
        id: _remotePrinterComponent
        RemotePrinterDelegate {
            width: 1100
            isFullShow: true
            name: "Принтер бара"; type: "pos"; isOnline: true; ownerTerminalName: "Bar"; terminalUserId: 17
            purposes: []; uuid: "rp-1"; index: 0
        }
    }

    Component {
        id: _scannerComponent
        ScannerDelegate {
            width: 900
            actions: ({}); info: []; jsonData: null; lastStatus: ({}); name: "Сканер 1"; type: "com"
            uuid: "scan-1"
        }
    }

    Component {
        id: _settingComponent
        DeviceSettingsDelegate {
            width: 900
            title: "Port"
        }
    }

    QtObject {
        id: _crud

        signal settingsRequested(string title)
        signal closeSettingsRequested
    }

    ListModel { id: _emptyModel }
    ListModel {
        id: _settingsModel

        property int minUsefulLevel: 0
    }

    Component {
        id: _registerPageComponent
        KktSettingsWidget {
            width: 1200
            height: 760
            crud: _crud
            devicesModel: _emptyModel
            remoteDevicesModel: _emptyModel
            settingsModel: _settingsModel
            taskModel: _emptyModel
        }
    }

    Rectangle {
        id: _button
        width: 100
        height: 40
    }

    TestCase {
        name: "OutsideText"
        when: windowShown

        property int run: 0
        readonly property string outsidePath: "/outside.png?" + run
        readonly property string controlPath: "/control.png?" + run
        readonly property string typed: "<b>Bar</b> <img src=\"" + _server.url(outsidePath)
                                        + "\" width=\"300\" height=\"300\"> & more"

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function init() {
            ++run
            _server.addPicture(outsidePath, 8, 8, "red")
            _server.addPicture(controlPath, 8, 8, "green")
        }

        function cleanup() {
            let accept
            while ((accept = findChild(_root.Overlay.overlay, "statusdialog.accept_button")) !== null) {
                mouseClick(accept)
                tryVerify(() => findChild(_root.Overlay.overlay, "statusdialog.accept_button") !== accept)
            }
        }

        function card(component, props) {
            const item = createTemporaryObject(component, _root, props)
            verify(item)
            return item
        }

        function setting(props) {
            return card(_settingComponent, props)
        }

        function registerPage(text) {
            const page = card(_registerPageComponent, {})
            _crud.settingsRequested(text)
            return page
        }

        function dialogs() {
            return _root.Overlay.overlay
        }

        // Each case builds its item with the outside text and lists the texts shown, %1 standing for it.
        function test_shownAsTyped_data() {
            return [
                { tag: "register legal entity", shown: ["%1"],
                  make: text => card(_kktComponent, { legalEntityName: text }) },
                { tag: "remote register legal entity", shown: ["%1", "%1"],
                  make: text => card(_remoteKktComponent, { legalEntityName: text }) },
                { tag: "remote register terminal", shown: ["Терминал: %1", "%1"],
                  make: text => card(_remoteKktComponent, { ownerTerminalName: text }) },
                { tag: "remote printer terminal", shown: ["Терминал: %1", "%1"],
                  make: text => card(_remotePrinterComponent, { ownerTerminalName: text }) },
                { tag: "scanner status", shown: ["%1"],
                  make: text => card(_scannerComponent, { lastStatus: { message: text, isError: true } }) },
                { tag: "setting error under a text field", shown: ["%1"],
                  make: text => setting({ fieldType: "QString", error: text }) },
                { tag: "setting error under a file picker", shown: ["%1"],
                  make: text => setting({ fieldType: "QString", componentType: "filePicker", error: text }) },
                { tag: "setting error beside a check box", shown: ["%1"],
                  make: text => setting({ fieldType: "bool", error: text }) },
                { tag: "setting error under a combo box", shown: ["%1"],
                  make: text => setting({ fieldType: "QString", fieldOptions: ["a", "b"], error: text }) },
                { tag: "setting file name", shown: ["%1"],
                  make: text => setting({ fieldType: "QString", componentType: "filePicker", body: text }) },
                { tag: "settings title", shown: ["%1"], make: text => registerPage(text) },
                { tag: "callback error", shown: ["%1", "%1 503"], root: dialogs,
                  make: text => UiUtils.callback(_button)(text, text + " 503") },
                { tag: "error dialog", shown: ["%1", "%1 503"], root: dialogs,
                  make: text => UiUtils.showErrorDialog(_button, text, text + " 503") }
            ]
        }

        function test_shownAsTyped(data) {
            const shown = data.shown.map(text => text.split("%1").join(typed))
            const made = data.make(typed)
            const root = data.root ? data.root() : made
            let labels = []
            tryVerify(() => {
                labels = ItemSearch.findAll(root, item => item.visible && item.textFormat !== undefined
                                            && item.lineCount !== undefined && shown.includes(item.text))
                return labels.length === shown.length
            }, 2000, "each text is shown once")
            for (const label of labels) {
                compare(label.textFormat, Text.PlainText, label.text)
                verify(label.implicitHeight < 100, "no picture inside the text")
            }
            waitForRendering(_root)
            const control = createTemporaryObject(_controlComponent, _root,
                                                  { text: "<img src=\"" + _server.url(controlPath) + "\">" })
            tryVerify(() => _server.requests(controlPath) > 0, 5000, "a host's own caption fetches its picture")
            compare(_server.requests(outsidePath), 0)
        }
    }
}
