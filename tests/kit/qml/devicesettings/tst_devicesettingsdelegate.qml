import QtQuick
import QtTest
import kx3UiKit

Item {
    id: _root
    width: 900
    height: 800

    Column {
        id: _page
        width: 800
        spacing: 10

        Item {
            id: _slot
            width: _page.width
            height: 120
        }

        TextInput {
            id: _elsewhere
            width: 100
            height: 20
        }
    }

    Component {
        id: _rowComponent
        DeviceSettingsDelegate {
            titleLevel: 0
        }
    }

    // A camera selector as a host supplies it.
    Component {
        id: _cameraComponent
        Rectangle {
            property var body
            signal changedCamera(var value)
            width: 400
            height: 40
        }
    }

    Component {
        id: _silentCameraComponent
        Rectangle {
            width: 400
            height: 30
        }
    }

    // The settings view's way: every reported value goes into the row's `value` role.
    ListModel {
        id: _settings
        dynamicRoles: true
    }

    property var optionsByName: ({ "BaudRate": ["4800", "9600", "19200"] })

    ListView {
        id: _settingsList
        x: 0
        y: 300
        width: 800
        height: 480
        spacing: 16
        model: _settings
        delegate: DeviceSettingsDelegate {
            required property var model
            width: ListView.view.width
            title: model.name
            titleLevel: model.level
            body: model.value
            fieldType: model.dataType
            fieldOptions: _root.optionsByName[model.name] ?? []
            componentType: model.widgetType
            error: model.errorText
            onBodyInputed: value => model.value = value
        }
    }

    SignalSpy {
        id: _inputSpy
        signalName: "bodyInputed"
    }

    TestCase {
        id: _case
        name: "DeviceSettingsDelegate"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            _inputSpy.clear()
            _inputSpy.target = null
            _settings.clear()
        }

        function createRow(props) {
            const row = createTemporaryObject(_rowComponent, _slot, props)
            verify(row)
            _inputSpy.target = row
            return row
        }

        function findItem(item, test) {
            if (!item)
                return null
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (test(child))
                    return child
                const deeper = findItem(child, test)
                if (deeper)
                    return deeper
            }
            return null
        }

        function titleLabel(row) {
            return row.children[0].children[0]
        }

        function editor(row) {
            return row.children[0].children[1].children[0].item
        }

        function textInput(row) {
            return findItem(row, c => c.textField !== undefined && c.fieldHeight !== undefined)
        }

        function checkBox(row) {
            return findItem(row, c => c.checkState !== undefined)
        }

        function comboBox(row) {
            return findItem(row, c => c.popupHeight !== undefined && c.delegateModel !== undefined)
        }

        function fileButton(row) {
            return findItem(row, c => c.dotPoints !== undefined)
        }

        function cameraLoader(row) {
            return findItem(row, c => c.sourceComponent !== undefined && c.width === 400)
        }

        function waiter(row) {
            return findItem(row, c => c.firstArcColor !== undefined)
        }

        function errorLine(row) {
            return findItem(row, c => c.text !== undefined && c.font !== undefined && c.font.pixelSize === 12
                                      && Qt.colorEqual(c.color, Theme.colorRed))
        }

        function editorKind(row) {
            if (!editor(row))
                return "none"
            if (comboBox(row))
                return "combo"
            if (checkBox(row))
                return "check"
            if (textInput(row))
                return "text"
            if (fileButton(row))
                return "file"
            if (cameraLoader(row))
                return "camera"
            return "unknown"
        }

        function fileDialog(row) {
            const dialog = findChild(row, "device_settings.file_dialog")
            verify(dialog, "the row's file dialog")
            return dialog
        }

        function acceptFile(row, url) {
            const dialog = fileDialog(row)
            dialog.file = url
            dialog.accepted()
        }

        function test_editorChoice_data() {
            return [
                { tag: "heading", props: { isTitle: true, fieldType: "bool" }, kind: "none" },
                { tag: "heading with options", props: { isTitle: true, fieldType: "QString", fieldOptions: ["a"] },
                  kind: "none" },
                { tag: "bool", props: { fieldType: "bool", fieldOptions: [] }, kind: "check" },
                { tag: "bool with options", props: { fieldType: "bool", fieldOptions: ["a", "b"] }, kind: "check" },
                { tag: "options", props: { fieldType: "int", fieldOptions: ["1", "2"] }, kind: "combo" },
                { tag: "options beat file picker",
                  props: { fieldType: "QString", fieldOptions: ["a"], componentType: "filePicker" }, kind: "combo" },
                { tag: "options of unknown type", props: { fieldType: "double", fieldOptions: ["1.5"] },
                  kind: "combo" },
                { tag: "only variants, no options", props: { fieldType: "QString", fieldOptions: [], onlyVariants: true },
                  kind: "combo" },
                { tag: "int", props: { fieldType: "int", fieldOptions: [] }, kind: "text" },
                { tag: "qlonglong", props: { fieldType: "qlonglong", fieldOptions: [] }, kind: "text" },
                { tag: "QString", props: { fieldType: "QString", fieldOptions: [] }, kind: "text" },
                { tag: "QString without options", props: { fieldType: "QString" }, kind: "text" },
                { tag: "other widget", props: { fieldType: "QString", fieldOptions: [], componentType: "slider" },
                  kind: "text" },
                { tag: "file picker", props: { fieldType: "QString", fieldOptions: [], componentType: "filePicker" },
                  kind: "file" },
                { tag: "int file picker", props: { fieldType: "int", fieldOptions: [], componentType: "filePicker" },
                  kind: "file" },
                { tag: "camera", props: { fieldType: "QString", fieldOptions: [], componentType: "cameraPicker" },
                  kind: "camera" },
                { tag: "unknown type", props: { fieldType: "double", fieldOptions: [] }, kind: "none" },
                { tag: "type in other case", props: { fieldType: "Bool", fieldOptions: [] }, kind: "none" },
                { tag: "no type", props: {}, kind: "none" }
            ]
        }

        function test_editorChoice(data) {
            failOnWarning(/.*/)
            const row = createRow(Object.assign({ title: "Setting" }, data.props))
            compare(editorKind(row), data.kind)
            if (data.kind !== "none")
                compare(editor(row).width, row.width - 250 - 16)
        }

        function test_choiceFollowsChanges() {
            const row = createRow({ fieldType: "bool", fieldOptions: [] })
            compare(editorKind(row), "check")
            row.fieldType = "QString"
            compare(editorKind(row), "text")
            row.componentType = "filePicker"
            compare(editorKind(row), "file")
            row.fieldOptions = ["x"]
            compare(editorKind(row), "combo")
            row.isTitle = true
            compare(editorKind(row), "none")
        }

        function test_title_data() {
            return [
                { tag: "known key", title: "BaudRate", required: false, level: 0, text: "Скорость", padding: 0 },
                { tag: "required", title: "BaudRate", required: true, level: 0, text: "Скорость*", padding: 0 },
                { tag: "unknown key", title: "PrinterDpi", required: false, level: 1, text: "PrinterDpi",
                  padding: 20 },
                { tag: "level 2", title: "IPPort", required: false, level: 2, text: "Порт", padding: 40 },
                { tag: "level not set", title: "IPPort", required: false, level: undefined, text: "Порт", padding: 0 }
            ]
        }

        function test_title(data) {
            const row = createRow({ title: data.title, isRequired: data.required, titleLevel: data.level,
                                    fieldType: "QString" })
            const label = titleLabel(row)
            compare(label.text, data.text)
            compare(label.width, 250)
            compare(label.leftPadding, data.padding)
            compare(label.font.bold, false)
            compare(label.font.pixelSize, 14)
            compare(label.wrapMode, Text.WordWrap)
            verify(Qt.colorEqual(label.color, Theme.colorTextPrimary))
        }

        function test_heading() {
            const row = createRow({ title: "Оплата", isTitle: true, error: "Ошибка" })
            const label = titleLabel(row)
            compare(label.font.bold, true)
            compare(label.height, 24 - 16)
            compare(editorKind(row), "none")
            compare(errorLine(row), null)
            row.error = ""
            compare(label.height, 24)
        }

        function test_rowHeight_data() {
            return [
                { tag: "text", props: { fieldType: "QString" }, editorHeight: 44 },
                { tag: "text with error", props: { fieldType: "QString", error: "Неверно" }, editorHeight: 64 },
                { tag: "combo", props: { fieldType: "QString", fieldOptions: ["a"] }, editorHeight: 48 },
                { tag: "combo with error", props: { fieldType: "QString", fieldOptions: ["a"], error: "Неверно" },
                  editorHeight: 68 }
            ]
        }

        function test_rowHeight(data) {
            const row = createRow(Object.assign({ title: "IPPort" }, data.props))
            tryCompare(row.children[0].children[1], "height", data.editorHeight)
            compare(row.height, data.editorHeight)
            compare(titleLabel(row).height, data.editorHeight - (data.props.error ? 16 : 0))
        }

        function test_textField() {
            const row = createRow({ title: "IPPort", fieldType: "int", body: 9100 })
            const input = textInput(row)
            compare(input.text, "9100")
            compare(input.width, 300)
            compare(input.fieldHeight, 44)
            verify(Qt.colorEqual(input.backgroundColor, Theme.colorBackgroundMain))
            compare(input.textField.inputMethodHints, Qt.ImhDigitsOnly)
            mouseClick(input.textField)
            keyClick(Qt.Key_End)
            keyClick("1")
            keyClick("a")
            keyClick(Qt.Key_Return)
            compare(_inputSpy.count, 1)
            compare(_inputSpy.signalArguments[0][0], "91001a")
            compare(row.body, 9100)
        }

        function test_textHints_data() {
            return [
                { tag: "int", type: "int", hints: Qt.ImhDigitsOnly },
                { tag: "qlonglong", type: "qlonglong", hints: Qt.ImhDigitsOnly },
                { tag: "QString", type: "QString", hints: Qt.ImhNone }
            ]
        }

        function test_textHints(data) {
            const row = createRow({ fieldType: data.type })
            compare(textInput(row).textField.inputMethodHints, data.hints)
        }

        function test_leavingUnchangedReports() {
            const row = createRow({ title: "IPAddress", fieldType: "QString", body: "10.0.0.1" })
            const input = textInput(row)
            mouseClick(input.textField)
            verify(input.textField.activeFocus)
            mouseClick(_elsewhere)
            compare(_inputSpy.count, 1)
            compare(_inputSpy.signalArguments[0][0], "10.0.0.1")
        }

        function test_textFollowsBody() {
            const row = createRow({ fieldType: "QString", body: "a" })
            row.body = "b"
            compare(textInput(row).text, "b")
            row.body = undefined
            compare(textInput(row).text, "")
        }

        function test_passwordEcho_data() {
            return [
                { tag: "access password", title: "AccessPassword", echo: TextInput.Password },
                { tag: "user password", title: "UserPassword", echo: TextInput.Password },
                { tag: "other", title: "IPAddress", echo: TextInput.Normal }
            ]
        }

        function test_passwordEcho(data) {
            const row = createRow({ title: data.title, fieldType: "QString", body: "secret" })
            compare(textInput(row).textField.echoMode, data.echo)
        }

        function test_errorRearms() {
            const row = createRow({ title: "IPPort", fieldType: "int", body: 1, error: "Порт занят" })
            const input = textInput(row)
            compare(input.isError, true)
            compare(input.footerText, "Порт занят")
            mouseClick(input.textField)
            keyClick("2")
            compare(input.isError, false)
            row.error = "Слишком большой порт"
            compare(input.isError, true)
            compare(input.footerText, "Слишком большой порт")
            keyClick("3")
            compare(input.isError, false)
            row.error = ""
            compare(input.isError, false)
            row.error = "Снова"
            compare(input.isError, true)
        }

        function test_checkBox_data() {
            return [
                { tag: "off to on", body: false, checked: false, reported: true },
                { tag: "on to off", body: true, checked: true, reported: false },
                { tag: "no value", body: undefined, checked: false, reported: true }
            ]
        }

        function test_checkBox(data) {
            const row = createRow({ title: "SilentReboot", fieldType: "bool", body: data.body })
            const box = checkBox(row)
            compare(box.checked, data.checked)
            mouseClick(box)
            compare(_inputSpy.count, 1)
            compare(_inputSpy.signalArguments[0][0], data.reported)
            compare(row.body, data.body)
        }

        function test_checkBoxError() {
            const row = createRow({ title: "SilentReboot", fieldType: "bool", body: true, error: "Нельзя" })
            const box = checkBox(row)
            compare(box.isError, true)
            const label = findItem(row, c => c.text === "Нельзя")
            verify(label)
            verify(Qt.colorEqual(label.color, Theme.colorRed))
            compare(label.wrapMode, Text.WrapAtWordBoundaryOrAnywhere)
            row.error = ""
            compare(box.isError, false)
            compare(label.text, "")
        }

        function test_comboIndex_data() {
            return [
                { tag: "number", body: 9600, index: 1 },
                { tag: "text", body: "19200", index: 2 },
                { tag: "missing", body: 1200, index: -1 },
                { tag: "no value", body: undefined, index: -1 }
            ]
        }

        function test_comboIndex(data) {
            const row = createRow({ title: "BaudRate", fieldType: "int", fieldOptions: ["4800", "9600", "19200"],
                                    body: data.body })
            const box = comboBox(row)
            compare(box.currentIndex, data.index)
            compare(box.width, 300)
            verify(Qt.colorEqual(box.backgroundColor, Theme.colorBackgroundMain))
        }

        function test_comboBoolText() {
            const row = createRow({ fieldType: "QString", fieldOptions: ["false", "true"], body: true })
            compare(comboBox(row).currentIndex, 1)
        }

        function test_comboPick() {
            const row = createRow({ title: "BaudRate", fieldType: "int", fieldOptions: ["4800", "9600"], body: 9600 })
            const box = comboBox(row)
            for (let round = 0; round < 2; ++round) {
                mouseClick(box)
                tryCompare(box.popup, "opened", true)
                const list = box.popup.contentItem
                tryVerify(() => list.itemAtIndex(1) !== null)
                mouseClick(list.itemAtIndex(1))
                tryCompare(box.popup, "visible", false)
            }
            compare(_inputSpy.count, 2)
            compare(_inputSpy.signalArguments[0][0], "9600")
            compare(_inputSpy.signalArguments[1][0], "9600")
        }

        function test_comboError() {
            const row = createRow({ fieldType: "int", fieldOptions: ["1"], error: "Нет связи" })
            compare(comboBox(row).isError, true)
            const line = errorLine(row)
            verify(line)
            compare(line.visible, true)
            compare(line.height, 16)
            compare(line.text, "Нет связи")
            compare(line.width, 300)
            row.error = ""
            compare(comboBox(row).isError, false)
            compare(line.visible, false)
            compare(line.height, 0)
        }

        function test_onlyVariantsLoading() {
            const row = createRow({ fieldType: "QString", fieldOptions: [], onlyVariants: true, isLoading: true })
            const box = comboBox(row)
            compare(box.count, 0)
            compare(box.currentIndex, -1)
            compare(box.contentItem.text, "")
            const spinner = waiter(row)
            verify(spinner)
            compare(spinner.visible, true)
            compare(spinner.width, 36)
            row.isLoading = false
            compare(spinner.visible, false)
        }

        function test_loadingOnlyBesideCombo() {
            const row = createRow({ fieldType: "QString", fieldOptions: [], isLoading: true })
            compare(waiter(row), null)
        }

        function test_fileUrl_data() {
            return [
                { tag: "unix path", url: "file:///home/u/drivers/lib.so", value: "/home/u/drivers/lib.so",
                  name: "lib.so" },
                { tag: "escaped blank", url: "file:///home/u/My%20Drivers/lib.so", value: "/home/u/My Drivers/lib.so",
                  name: "lib.so" },
                { tag: "escaped name", url: "file:///opt/My%20Lib%231.so", value: "/opt/My Lib#1.so",
                  name: "My Lib#1.so" },
                { tag: "drive letter", url: "file:///C:/Drivers/lib.dll", value: "C:/Drivers/lib.dll", name: "lib.dll" },
                { tag: "drive letter escaped", url: "file:///D:/My%20Drivers/x.dll", value: "D:/My Drivers/x.dll",
                  name: "x.dll" },
                { tag: "not a file url", url: "https://example.com/a/b.so", value: "https://example.com/a/b.so",
                  name: "b.so" },
                { tag: "backslashes", url: "file:///C:/Drivers\\sub\\lib.dll", value: "C:/Drivers\\sub\\lib.dll",
                  name: "lib.dll" }
            ]
        }

        function test_fileUrl(data) {
            const row = createRow({ title: "LibraryPath", fieldType: "QString", componentType: "filePicker",
                                    body: "" })
            acceptFile(row, data.url)
            compare(_inputSpy.count, 1)
            compare(_inputSpy.signalArguments[0][0], data.value)
            compare(row.fileName, data.name)
            compare(fileButton(row).text, data.name)
            compare(row.body, "")
        }

        function test_fileNameStopsFollowingBody() {
            const row = createRow({ title: "LibraryPath", fieldType: "QString", componentType: "filePicker",
                                    body: "" })
            const button = fileButton(row)
            compare(button.text, "Выбрать файл")
            compare(button.size, "s")
            compare(button.type, "system")
            row.body = "/usr/lib/old.so"
            compare(button.text, "/usr/lib/old.so")
            acceptFile(row, "file:///usr/lib/new.so")
            compare(button.text, "new.so")
            row.body = "/usr/lib/other.so"
            compare(button.text, "new.so")
        }

        function test_fileDialogSettings_data() {
            return [
                { tag: "list", data: ["Библиотеки (*.so *.dll)", "Все (*)"],
                  filters: ["Библиотеки (*.so *.dll)", "Все (*)"] },
                { tag: "single text", data: "Библиотеки (*.so)", filters: ["Библиотеки (*.so)"] },
                { tag: "none", data: undefined, filters: [] }
            ]
        }

        function test_fileDialogSettings(data) {
            const row = createRow({ fieldType: "QString", componentType: "filePicker", additionalData: data.data })
            const dialog = fileDialog(row)
            compare(dialog.title, "Выберите файл")
            compare(Array.from(dialog.nameFilters), data.filters)
        }

        function test_fileDialogOpens() {
            const row = createRow({ fieldType: "QString", componentType: "filePicker" })
            const dialog = fileDialog(row)
            compare(dialog.visible, false)
            mouseClick(fileButton(row))
            tryCompare(dialog, "visible", true)
            dialog.close()
            tryCompare(dialog, "visible", false)
            compare(_inputSpy.count, 0)
        }

        // The dialog that is shown reports through the row: a file picked in it as a user does.
        function test_shownDialogAccepts() {
            const row = createRow({ fieldType: "QString", componentType: "filePicker" })
            const dialog = fileDialog(row)
            mouseClick(fileButton(row))
            tryCompare(dialog, "visible", true)
            dialog._dialog.currentFolder = "file:///etc"
            const list = findChild(_root.Window.contentItem, "fileDialogListView")
            verify(list, "the shown dialog's file list")
            let index = -1
            tryVerify(() => {
                for (let i = 0; i < list.count; ++i) {
                    list.positionViewAtIndex(i, ListView.Contain)
                    const item = list.itemAtIndex(i)
                    if (item && item.fileName === "passwd") {
                        index = i
                        return true
                    }
                }
                return false
            })
            const item = list.itemAtIndex(index)
            waitForRendering(list)
            mouseDoubleClickSequence(item)
            tryCompare(dialog, "visible", false)
            compare(_inputSpy.count, 1)
            compare(_inputSpy.signalArguments[0][0], "/etc/passwd")
            compare(fileButton(row).text, "passwd")
        }

        function test_fileError() {
            const row = createRow({ fieldType: "QString", componentType: "filePicker", error: "Файл не найден" })
            const line = errorLine(row)
            verify(line)
            compare(line.visible, true)
            compare(line.width, row.width - 250 - 16)
        }

        function test_camera() {
            const row = createRow({ title: "Camera", fieldType: "QString", componentType: "cameraPicker",
                                    cameraPicker: _cameraComponent, body: "cam0" })
            const loader = cameraLoader(row)
            verify(loader.item)
            compare(loader.item.body, "cam0")
            row.body = "cam1"
            compare(loader.item.body, "cam1")
            loader.item.changedCamera({ id: "cam2" })
            compare(_inputSpy.count, 1)
            compare(_inputSpy.signalArguments[0][0].id, "cam2")
            compare(titleLabel(row).height, 48)
        }

        function test_cameraWithoutSignal() {
            const row = createRow({ fieldType: "QString", componentType: "cameraPicker",
                                    cameraPicker: _silentCameraComponent, body: "x" })
            verify(cameraLoader(row).item)
            compare(_inputSpy.count, 0)
        }

        function test_cameraWithoutComponent() {
            const row = createRow({ fieldType: "QString", componentType: "cameraPicker", error: "Нет камеры" })
            const loader = cameraLoader(row)
            verify(loader)
            compare(loader.height, 0)
            compare(titleLabel(row).height, 48)
            compare(errorLine(row).visible, true)
        }

        function test_valuesWrittenIntoListModel() {
            _settings.append({ name: "IPAddress", level: 0, value: "10.0.0.1", dataType: "QString",
                               widgetType: "", errorText: "" })
            _settings.append({ name: "SilentReboot", level: 1, value: false, dataType: "bool",
                               widgetType: "", errorText: "" })
            _settings.append({ name: "BaudRate", level: 0, value: 9600, dataType: "int",
                               widgetType: "", errorText: "" })
            _settings.append({ name: "LibraryPath", level: 0, value: "", dataType: "QString",
                               widgetType: "filePicker", errorText: "" })
            tryVerify(() => _settingsList.itemAtIndex(3) !== null)
            const textRow = _settingsList.itemAtIndex(0)
            const boolRow = _settingsList.itemAtIndex(1)
            const comboRow = _settingsList.itemAtIndex(2)
            const fileRow = _settingsList.itemAtIndex(3)

            const input = textInput(textRow)
            mouseClick(input.textField)
            keyClick(Qt.Key_End)
            keyClick("0")
            keyClick(Qt.Key_Enter)
            compare(_settings.get(0).value, "10.0.0.10")
            compare(input.text, "10.0.0.10")

            mouseClick(checkBox(boolRow))
            compare(_settings.get(1).value, true)
            compare(checkBox(boolRow).checked, true)
            mouseClick(checkBox(boolRow))
            compare(_settings.get(1).value, false)
            compare(checkBox(boolRow).checked, false)

            const box = comboBox(comboRow)
            compare(box.currentIndex, 1)
            mouseClick(box)
            tryCompare(box.popup, "opened", true)
            tryVerify(() => box.popup.contentItem.itemAtIndex(2) !== null)
            mouseClick(box.popup.contentItem.itemAtIndex(2))
            compare(_settings.get(2).value, "19200")
            compare(box.currentIndex, 2)
            // The host changes the value itself: the editor follows.
            _settings.setProperty(2, "value", "4800")
            compare(box.currentIndex, 0)

            acceptFile(fileRow, "file:///opt/drivers/fptr.so")
            compare(_settings.get(3).value, "/opt/drivers/fptr.so")
            compare(fileButton(fileRow).text, "fptr.so")

            // The host's error after an edit comes on again.
            _settings.setProperty(0, "errorText", "Адрес недоступен")
            compare(textInput(textRow).isError, true)
            compare(titleLabel(boolRow).leftPadding, 20)
        }
    }
}
