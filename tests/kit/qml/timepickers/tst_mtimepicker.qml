import QtQuick
import QtQuick.Controls
import QtTest
import kx3UiKit
import "wheelprobe.js" as Probe
import "../probes/itemsearch.js" as ItemSearch

Item {
    id: _root
    width: 600
    height: 700

    Rectangle {
        id: _page
        width: 400
        height: 300
        color: "teal"

        MouseArea {
            id: _pageArea
            anchors.fill: parent
        }
    }

    Component {
        id: _fieldComponent
        MTimePicker {
            x: 20
            y: 620
            currentTime: new Date(2024, 2, 1, 14, 5, 9, 250)
        }
    }

    SignalSpy {
        id: _pickSpy
        signalName: "datePicked"
    }

    SignalSpy {
        id: _inputSpy
        signalName: "dateInputed"
    }

    SignalSpy {
        id: _timeSpy
        signalName: "currentTimeChanged"
    }

    SignalSpy {
        id: _pageClickSpy
        target: _pageArea
        signalName: "clicked"
    }

    TestCase {
        name: "MTimePicker"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function cleanup() {
            Theme.theme = "dark"
        }

        function createField(props) {
            const field = createTemporaryObject(_fieldComponent, _root, props)
            verify(field)
            for (const spy of [_pickSpy, _inputSpy, _timeSpy]) {
                spy.target = field
                spy.clear()
            }
            _pageClickSpy.clear()
            return field
        }

        function panel(field) {
            return ItemSearch.find(field.tumblerPopup.contentItem, item => item.hoursIndex !== undefined)
        }

        function wheels(field) {
            const tumbler = panel(field)
            return [tumbler.hoursIndex, tumbler.minutesIndex, tumbler.secondsIndex]
        }

        function button(field, name) {
            return Probe.byName(field.tumblerPopup.contentItem, "mtimepicker." + name + "_button")
        }

        function openPopup(field) {
            mouseClick(Probe.byName(field, "kxtextinput.after_slot"), 10, 10)
            tryCompare(field.tumblerPopup, "opened", true)
            for (const name of ["hours", "minutes", "seconds"])
                tryVerify(() => Probe.settled(Probe.wheel(panel(field), name)), 3000)
        }

        function tap(item) {
            touchEvent(item).press(0, item, item.width / 2, item.height / 2).commit()
            touchEvent(item).release(0, item, item.width / 2, item.height / 2).commit()
        }

        function typeMasked(field, template) {
            mouseClick(field.textField, 20, field.textField.height / 2)
            field.textField.selectAll()
            keyClick(Qt.Key_Backspace)
            field.textField.cursorPosition = 0
            for (const ch of template) {
                if (ch >= "0" && ch <= "9")
                    keyClick(ch)
            }
        }

        function test_openingShowsCurrentTime() {
            const field = createField({})
            compare(field.text, "14:05:09")
            compare(wheels(field), [0, 0, 0])
            openPopup(field)
            compare(wheels(field), [14, 5, 9])
            compare(_timeSpy.count, 0)
        }

        function test_popupLayout() {
            const field = createField({})
            openPopup(field)
            const popup = field.tumblerPopup
            compare(popup.width, 290)
            compare(popup.height, 390)
            compare(popup.x, (_root.width - 290) / 2)
            compare(popup.y, (_root.height - 390) / 2)
            verify(popup.modal)
            compare(popup.closePolicy, Popup.NoAutoClose)
            compare(panel(field).height, 290)
            compare(panel(field).border.width, 0)
            const strip = button(field, "save").parent.parent
            compare(strip.y, 290)
            compare(strip.height, 90)
            compare(button(field, "cancel").width, (290 - 48) / 2)
            compare(button(field, "save").x, (290 - 48) / 2)
            compare(button(field, "save").parent.y, 25)
        }

        function test_saveDraft_data() {
            return [
                { tag: "mouse", touch: false },
                { tag: "touch", touch: true }
            ]
        }

        function test_saveDraft(data) {
            const field = createField({})
            openPopup(field)
            const tumbler = panel(field)
            Probe.dragUpTo(this, Probe.wheel(tumbler, "hours"), 18, data.touch)
            Probe.dragUpTo(this, Probe.wheel(tumbler, "minutes"), 8, data.touch)
            compare(wheels(field), [18, 8, 9])
            compare(_timeSpy.count, 0, "the wheels are only a draft")
            compare(field.text, "14:05:09")
            if (data.touch)
                tap(button(field, "save"))
            else
                mouseClick(button(field, "save"))
            const expected = new Date(2024, 2, 1, 18, 8, 9, 250)
            compare(field.currentTime.getTime(), expected.getTime())
            compare(field.currentTime.getDate(), 1)
            compare(field.text, "18:08:09")
            compare(_pickSpy.count, 1)
            compare(_pickSpy.signalArguments[0][0].getTime(), expected.getTime())
            tryCompare(field.tumblerPopup, "visible", false)
        }

        function test_cancelDraft_data() {
            return [
                { tag: "mouse", touch: false },
                { tag: "touch", touch: true }
            ]
        }

        function test_cancelDraft(data) {
            const field = createField({})
            openPopup(field)
            mouseClick(Probe.cell(Probe.wheel(panel(field), "hours"), 16))
            compare(wheels(field)[0], 16)
            if (data.touch)
                tap(button(field, "cancel"))
            else
                mouseClick(button(field, "cancel"))
            tryCompare(field.tumblerPopup, "visible", false)
            compare(_timeSpy.count, 0)
            compare(_pickSpy.count, 0)
            compare(field.text, "14:05:09")
            openPopup(field)
            compare(wheels(field), [14, 5, 9])
        }

        function test_saveUnchanged() {
            const field = createField({})
            openPopup(field)
            mouseClick(button(field, "save"))
            compare(_timeSpy.count, 0)
            compare(_pickSpy.count, 1)
            compare(_pickSpy.signalArguments[0][0].getTime(), new Date(2024, 2, 1, 14, 5, 9, 250).getTime())
        }

        function test_onlyButtonsClose() {
            const field = createField({ backgroundItem: _page })
            openPopup(field)
            mouseClick(_page, 10, 10)
            keyClick(Qt.Key_Escape)
            verify(field.tumblerPopup.opened)
            compare(_pageClickSpy.count, 0, "the window behind takes no input")
        }

        function test_typedTime_data() {
            return [
                { tag: "23:59:59", typed: "235959", expected: [23, 59, 59] },
                { tag: "hour 25", typed: "250000" },
                { tag: "emptied", typed: "" }
            ]
        }

        function test_typedTime(data) {
            const field = createField({})
            typeMasked(field, data.typed)
            if (data.expected) {
                compare(field.currentTime.getTime(),
                        new Date(2024, 2, 1, data.expected[0], data.expected[1], data.expected[2]).getTime())
                compare(wheels(field), data.expected)
                verify(_inputSpy.count > 0)
                verify(!field.isError)
            } else {
                verify(field.isError)
                compare(field.currentTime.getTime(), new Date(2024, 2, 1, 14, 5, 9, 250).getTime())
                verify(Probe.byName(field, "kxtextinput.after_slot").item.visible)
            }
            compare(_pickSpy.count, 0)
            verify(!field.tumblerPopup.visible)
        }

        function test_hostChangeWhileTyping() {
            const field = createField({})
            typeMasked(field, "11")
            field.currentTime = new Date(2024, 2, 1, 7, 0, 0)
            compare(field.text, "11::")
        }

        function test_updateCurrentTime() {
            const field = createField({})
            field.upateCurrentTime()
            verify(Math.abs(field.currentTime.getTime() - Date.now()) < 5000)
            compare(wheels(field), [field.currentTime.getHours(), field.currentTime.getMinutes(),
                                    field.currentTime.getSeconds()])
        }

        function test_iconByTheme_data() {
            return [
                { tag: "dark", theme: "dark", icon: "qrc:/kx3uikit/icons/clock-white.svg" },
                { tag: "light", theme: "light", icon: "qrc:/kx3uikit/icons/clock-gray.svg" }
            ]
        }

        function test_iconByTheme(data) {
            Theme.theme = data.theme
            const field = createField({})
            compare(field.afterIcon, data.icon)
            verify(Qt.colorEqual(field.backgroundColor, Theme.colorBackgroundSecondary))
        }

        function test_dimmer_data() {
            return [
                { tag: "no background item", page: false },
                { tag: "page behind", page: true }
            ]
        }

        function test_dimmer(data) {
            const field = createField({ backgroundItem: data.page ? _page : null })
            openPopup(field)
            const dimmer = ItemSearch.find(field.tumblerPopup.parent, item => item.color !== undefined
                                      && Qt.colorEqual(item.color, "#AA000000"))
            verify(dimmer, "the tinted dimmer")
            compare(dimmer.width, _root.width)
            const blur = dimmer.children[0]
            compare(blur.width, data.page ? _page.width : 0)
            verify(!blur.visible, "no blur while effects are off")
        }
    }
}
