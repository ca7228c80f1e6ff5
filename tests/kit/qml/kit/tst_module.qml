import QtQuick
import QtTest
import kx3UiKit

// The kit's module definition: its header and the types it lists, in the kit's order.
Item {
    id: _root
    width: 400
    height: 400

    // All types of the kit, in the order of the module definition file.
    readonly property var kitTypes: [
        "AcquiringDelegate", "DeviceSearchDelegate", "DeviceSettingsDelegate",
        "DeviceTestDelegate", "KktDelegate", "KktTaskDelegate", "PrinterDelegate",
        "RemoteKktDelegate", "RemotePrinterDelegate", "ScannerDelegate", "AcquiringsView",
        "DBTableDataView", "DeviceSearchView", "DeviceSettingsView", "KktsDiagnosticsView",
        "KktsView", "PrintersView", "ScannersView", "SupportPhoneView", "SupportView",
        "DeviceSettingFields", "DpiSettings", "KXFonts", "HotKeys", "LanguageKeyboard", "UiUtils",
        "BreadCrumbs", "CalendarPopup", "DatePicker", "DialogBlur", "DialogFooter", "DialogLoader",
        "DiscountNumpadInput", "KXBadge", "KXCalendar", "KXCheckBox", "KXChip", "KXChipsView",
        "KXClickCounter", "KXComboBox", "KXComboBoxDelegate", "KXCursor", "KXDivider",
        "KXKeyboardButton", "KXKeyboardDialog", "KXLanguagePopup", "KXNavigationBar",
        "KXNotifyDot", "KXOTPInput", "KXPage", "KXPhoneInput", "KXPopup", "KXRadioButton",
        "KXScrollIndicator", "KXSpinBox", "KXSpinCounter", "KXSwitch", "KXTabButton", "KXTextArea",
        "KXTextAreaDialog", "KXTextInput", "KXTimeCounter", "KXTitleValueRow", "KXTitleValueText",
        "KXToolBar", "KXToolTip", "KXTumbler", "KXValueFlow", "KXVirtualKeyboard",
        "KXVirtualNumpad", "KXWaiter", "Footer", "HallComboBox", "ImageButton", "KegLabel",
        "LazyLayerEffect", "MDatePicker", "MKXCalendar", "MKXChipsView", "MKXToolBar",
        "MTimePicker", "MarkirovkaBadge", "MarkirovkaLabel", "NotifyPopup", "NotifyView", "Numpad",
        "NumpadDialog", "NumpadInput", "NumpadPresett", "RemoteBorder", "RemoteControlDialog",
        "RoundedRectangle", "StatusDialog", "TextButton", "Theme", "TimePicker", "ToolTipImage",
        "TumblerDelegate", "TumblerPopup", "WaiterAvatar", "DBTableDataWidget",
        "DeviceSecretMenuWidget", "KktSettingsWidget", "KktTaskManagerWidget",
        "LanguageSelectWidget", "LoginCodeWidget", "LoginDomainWidget", "LogsDBViewWidget",
        "SqlQueryWidget", "SupportDialog", "SupportWidget"
    ]

    readonly property var singletons: ["DeviceSettingFields", "DpiSettings", "LanguageKeyboard", "UiUtils", "Theme"]

    TestCase {
        name: "KitModule"
        when: windowShown

        property var lines: []

        function initTestCase() {
            const request = new XMLHttpRequest()
            request.open("GET", "qrc:/qt/qml/kx3UiKit/qmldir", false)
            request.send()
            lines = request.responseText.split("\n").filter(line => line.length > 0)
            verify(lines.length > 6, "qmldir read from the resources")
        }

        function typeLines() {
            return lines.slice(6).map(line => line.split(" "))
        }

        function test_header() {
            compare(lines.slice(0, 6), [
                "module kx3UiKit",
                "linktarget kx3UiKitplugin",
                "optional plugin kx3UiKitplugin",
                "classname kx3UiKitPlugin",
                "typeinfo kx3UiKit.qmltypes",
                "prefer :/qt/qml/kx3UiKit/"
            ])
        }

        function test_typeLines() {
            let last = -1
            for (const fields of typeLines()) {
                const singleton = fields[0] === "singleton"
                const [name, version, file] = singleton ? fields.slice(1) : fields
                compare(singleton, singletons.includes(name), name + " singleton mark")
                compare(version, "1.0", name)
                compare(file, name + ".qml", name)
                const position = kitTypes.indexOf(name)
                verify(position > last, name + " is listed in the kit's order")
                last = position
            }
        }

        function test_typesLoad() {
            for (const fields of typeLines()) {
                const name = fields[0] === "singleton" ? fields[1] : fields[0]
                if (singletons.includes(name)) {
                    verify(Qt.createQmlObject("import QtQml; import kx3UiKit; QtObject { property var s: "
                                              + name + " }", _root).s, name)
                    continue
                }
                const component = Qt.createComponent("qrc:/qt/qml/kx3UiKit/" + name + ".qml")
                compare(component.status, Component.Ready, name + ": " + component.errorString())
            }
        }

        function test_moneyFormatterIsRegistered() {
            verify(MoneyFormatter)
            verify(!lines.some(line => line.indexOf("MoneyFormatter") >= 0))
        }
    }
}
