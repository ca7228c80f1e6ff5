import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Effects
import QtTest
import kx3UiKit

// Every type the kit lists is created as a host creates it, with the properties a host must
// give, and prints no warning while it is created, shown and destroyed.
Item {
    id: _root
    width: 1280
    height: 800

    readonly property string icon: "qrc:/kx3uikit/icons/pen-gray.svg"

    ListModel {
        id: _empty
    }

    TextArea {
        id: _area
    }

    Numpad {
        id: _numpad
    }

    Item {
        id: _target
    }

    Component {
        id: _effect
        MultiEffect {}
    }

    // The register page's controller as a host gives it.
    QtObject {
        id: _crud
        property bool busy: false
        signal pushView(string name)
        signal popView
    }

    function kktRow() {
        return {
            configurationVersion: "1", deviceModel: "Модель", ffdVersion: "1.2",
            firmwareVersion: "3", fnContainsKeysUpdaterServerUri: false, fnCriticalError: false,
            fnError: "", fnFfdVersion: "1.2", fnLivePhase: "", fnMemoryOverflow: false,
            fnNeedReplacement: false, fnNumber: "7", fnNumberOfRegistrations: "1",
            fnOfdTimeout: false, fnRegistrationsRemaining: "29", fnResourceExhausted: false,
            fnStateDescription: "", fnValidityDate: 1800000000, fnVersion: "1", index: 0,
            isBusy: false, isConnected: true, lastSuccessConnectionAt: 1700000000,
            legalEntityName: "ООО", modelCode: 1, name: "Касса", networkError: "",
            notSentCount: 0, ofdError: "", ofdName: "ОФД", receiptLineLength: 48,
            receiptLineLengthPix: 576, registrationNumber: "1", serialNumber: "2",
            shiftStateName: "opened", type: "atol", uuid: "k1"
        }
    }

    function remoteRow(extra) {
        return Object.assign({ name: "Удалённое", isOnline: true, ownerTerminalName: "Касса 2",
                               terminalUserId: 2, uuid: "r1", index: 0 }, extra)
    }

    // The properties each type needs from its host; a type not named here needs none.
    function hostProperties(name) {
        switch (name) {
        case "AcquiringDelegate":
            return { actions: { compare: true }, jsondata: {}, lastStatus: {}, name: "Терминал",
                     type: "sber", uuid: "a1" }
        case "DeviceSearchDelegate":
            return { connectionType: "ip", ip: "127.0.0.1", mac: "", port: 5555, type: "Ккт" }
        case "KktDelegate":
            return kktRow()
        case "KktTaskDelegate":
            return { errorCode: 0, errorMessage: "", index: 0, isCompleted: true, jsonAnswer: {},
                     jsonTask: {}, kktName: "Касса", taskName: "OpenShift", updatedAt: 1700000000,
                     uuid: "t1" }
        case "PrinterDelegate":
            return { actions: { cashdrawer: true }, info: [], jsonData: "{}", name: "Принтер",
                     type: "pos", uuid: "p1" }
        case "RemoteKktDelegate":
            return remoteRow({ deviceModel: "Модель", legalEntityName: "", serialNumber: "",
                               shiftStateName: "closed" })
        case "RemotePrinterDelegate":
            return remoteRow({ type: "pos", purposes: [] })
        case "ScannerDelegate":
            return { actions: {}, info: [], jsonData: {}, lastStatus: {}, name: "Сканер",
                     type: "scanner", uuid: "s1" }
        case "AcquiringsView":
        case "PrintersView":
        case "ScannersView":
        case "DeviceSettingsView":
        case "KktTaskManagerWidget":
        case "KXComboBox":
        case "HallComboBox":
            return { model: _empty }
        case "KktsView":
            return { model: _empty, remoteModel: _empty }
        case "BreadCrumbs":
            return { model: [] }
        case "NumpadPresett":
            return { model: [100, 200] }
        case "DiscountNumpadInput":
        case "NumpadInput":
            return { currency: "₽", numpad: _numpad, title: "Сумма" }
        case "KXComboBoxDelegate":
            return { index: 0 }
        case "KXKeyboardDialog":
            return { backgroundItem: _root }
        case "KXLanguagePopup":
            return { model: LanguageKeyboard.availbaleCodes }
        case "KXNavigationBar":
        case "WaiterAvatar":
            return { firstname: "Анна", lastname: "Петрова" }
        case "KXTabButton":
            return { isCurrent: false }
        case "KXTitleValueText":
            return { title: "Название", value: "Значение" }
        case "KXVirtualKeyboard":
        case "KXVirtualNumpad":
            return { cursorPosition: 0, textInput: _area }
        case "ImageButton":
            return { source: icon }
        case "ToolTipImage":
            return { source: icon, text: "Подсказка" }
        case "KegLabel":
            return { quantity: 50, usedQuantity: 10 }
        case "LazyLayerEffect":
            return { effect: _effect, target: _target }
        case "KktSettingsWidget":
            return { crud: _crud, devicesModel: _empty, remoteDevicesModel: _empty,
                     settingsModel: _empty, taskModel: _empty }
        case "TumblerDelegate":
            return { currentIndex: 0, index: 0 }
        }
        return {}
    }

    TestCase {
        id: _case
        name: "KitAllTypes"
        when: windowShown

        property var lines: []

        function initTestCase() {
            DpiSettings.parentWidth = 1280
            const request = new XMLHttpRequest()
            request.open("GET", "qrc:/qt/qml/kx3UiKit/qmldir", false)
            request.send()
            lines = request.responseText.split("\n").filter(line => line.length > 0).slice(6)
        }

        function cleanupTestCase() {
            DpiSettings.parentWidth = 0
        }

        function init() {
            failOnWarning(/.?/)
        }

        function test_listsAllTypes() {
            compare(lines.length, 111)
            compare(lines.filter(line => line.startsWith("singleton ")).length, 5)
        }

        function test_create_data() {
            return lines.map(line => {
                const fields = line.split(" ")
                const singleton = fields[0] === "singleton"
                return { tag: fields[singleton ? 1 : 0], singleton: singleton }
            })
        }

        function test_create(data) {
            if (data.singleton) {
                const holder = createTemporaryQmlObject(
                    "import QtQml; import kx3UiKit; QtObject { property var s: " + data.tag + " }",
                    _root)
                verify(holder.s)
                return
            }
            const component = Qt.createComponent("qrc:/qt/qml/kx3UiKit/" + data.tag + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            const object = createTemporaryObject(component, _root, hostProperties(data.tag))
            verify(object, data.tag)
            wait(0)
            object.destroy()
            wait(0)
        }
    }
}
