import QtQuick
import QtQuick.Controls
import QtTest
import kx3UiKit
import "calendarprobe.js" as Probe
import "../probes/itemsearch.js" as ItemSearch

Item {
    id: _root
    width: 480
    height: 700

    TextInput {
        id: _otherInput
        x: 300
        y: 650
        width: 100
        height: 30
    }

    Component {
        id: _fieldComponent
        MDatePicker {
            x: 20
            y: 20
        }
    }

    SignalSpy {
        id: _inputSpy
        signalName: "dateInputed"
    }

    SignalSpy {
        id: _pickSpy
        signalName: "datePicked"
    }

    SignalSpy {
        id: _editSpy
        signalName: "textEdited"
    }

    TestCase {
        id: _case
        name: "MDatePicker"
        when: windowShown

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function createField(props) {
            const field = createTemporaryObject(_fieldComponent, _root, props)
            verify(field)
            for (const spy of [_inputSpy, _pickSpy, _editSpy]) {
                spy.target = field
                spy.clear()
            }
            return field
        }

        function dayText(date) {
            return String(date.getDate()).padStart(2, "0") + "." + String(date.getMonth() + 1).padStart(2, "0")
                    + "." + date.getFullYear()
        }

        function typeMasked(field, template, leaveField) {
            mouseClick(field.textField, 20, field.textField.height / 2)
            field.textField.selectAll()
            keyClick(Qt.Key_Backspace)
            field.textField.cursorPosition = 0
            for (const ch of template) {
                if (ch >= "0" && ch <= "9")
                    keyClick(ch)
                else if (ch === "_")
                    keyClick(Qt.Key_Right)
            }
            if (leaveField)
                _otherInput.forceActiveFocus()
            _editSpy.clear()
            tryCompare(_editSpy, "count", 1, 2000)
        }

        function calendarOf(field) {
            return ItemSearch.find(field.calendarPopup.contentItem, item => item.selectedDate !== undefined)
        }

        function saveButton(field) {
            return ItemSearch.find(field.calendarPopup.contentItem, item => item.objectName === "mdatepicker.save_button")
        }

        function openPopup(field) {
            mouseClick(ItemSearch.find(field, item => item.objectName === "kxtextinput.after_slot"), 10, 10)
            tryCompare(field.calendarPopup, "opened", true)
            const calendar = calendarOf(field)
            tryVerify(() => Probe.dayList(calendar).currentIndex === calendar.currentIndex
                      && Probe.settled(Probe.dayList(calendar)), 2000)
            return calendar
        }

        function tap(item) {
            touchEvent(item).press(0, item, item.width / 2, item.height / 2).commit()
            touchEvent(item).release(0, item, item.width / 2, item.height / 2).commit()
        }

        function test_initialState() {
            const field = createField({ currentDate: new Date(2024, 4, 10, 14, 25, 36) })
            const now = new Date()
            compare(field.text, "10.05.2024")
            compare(field.inputMask, "99.99.9999;_")
            compare(field.minimumDate.getTime(), new Date(1900, 0, 1).getTime())
            compare(field.maximumDate.getTime(), new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1).getTime())
            verify(Qt.colorEqual(field.backgroundColor, Theme.colorBackgroundSecondary))
            compare(field.afterIcon, "qrc:/kx3uikit/icons/calendar-gray.svg")
            compare(field.formattedDate(new Date(2024, 0, 2, 3, 4, 5)), "02.01.2024")
            verify(!field.calendarPopup.visible)
        }

        function test_validation_data() {
            const today = new Date()
            const tomorrow = new Date(today.getFullYear(), today.getMonth(), today.getDate() + 1)
            return [
                { tag: "full date", typed: "15.03.2024", expected: [2024, 2, 15] },
                { tag: "day digit blank", typed: "1_.03.2024" },
                { tag: "two-digit year", typed: "15.03.24__" },
                { tag: "before 1900", typed: "31.12.1899" },
                { tag: "1 January 1900 excluded", typed: "01.01.1900" },
                { tag: "2 January 1900 first day", typed: "02.01.1900", expected: [1900, 0, 2] },
                { tag: "31 April rolls over", typed: "31.04.2024", expected: [2024, 4, 1], text: "31.04.2024" },
                { tag: "day 32", typed: "32.01.2024" },
                { tag: "day 0", typed: "00.01.2024" },
                { tag: "month 13", typed: "10.13.2024" },
                { tag: "today", typed: dayText(today), expected: [today.getFullYear(), today.getMonth(), today.getDate()] },
                { tag: "tomorrow", typed: dayText(tomorrow) },
                { tag: "emptied", typed: "" }
            ]
        }

        function test_validation(data) {
            const held = new Date(2010, 5, 6, 7, 8, 9)
            const field = createField({ currentDate: held })
            typeMasked(field, data.typed)
            if (data.expected) {
                compare(field.currentDate.getTime(), new Date(data.expected[0], data.expected[1], data.expected[2]).getTime())
                compare(_inputSpy.count, 1)
                verify(!field.isError)
                // Still in the field: the typed text stays.
                compare(field.text, data.text || data.typed)
            } else {
                verify(field.isError)
                compare(field.currentDate.getTime(), held.getTime())
                compare(_inputSpy.count, 0)
            }
        }

        function test_timeValidation_data() {
            return [
                { tag: "23:59", seconds: false, typed: "15.03.2024 23:59", expected: [23, 59, 0] },
                { tag: "hour 24", seconds: false, typed: "15.03.2024 24:00" },
                { tag: "minutes 60", seconds: false, typed: "15.03.2024 12:60" },
                { tag: "23:59:59", seconds: true, typed: "15.03.2024 23:59:59", expected: [23, 59, 59] },
                { tag: "seconds 60", seconds: true, typed: "15.03.2024 23:59:60" },
                { tag: "seconds blank", seconds: true, typed: "15.03.2024 23:59:5_" }
            ]
        }

        function test_timeValidation(data) {
            const held = new Date(2010, 5, 6, 7, 8, 9)
            const field = createField({ currentDate: held, enableTime: true, visibleSeconds: data.seconds })
            typeMasked(field, data.typed)
            if (data.expected) {
                compare(field.currentDate.getTime(),
                        new Date(2024, 2, 15, data.expected[0], data.expected[1], data.expected[2]).getTime())
                verify(!field.isError)
            } else {
                verify(field.isError)
                compare(field.currentDate.getTime(), held.getTime())
            }
        }

        function test_textRewrittenOnceFocusLeft() {
            const field = createField({ currentDate: new Date(2010, 5, 6) })
            typeMasked(field, "31.04.2024", true)
            compare(field.currentDate.getTime(), new Date(2024, 4, 1).getTime())
            compare(field.text, "01.05.2024")
        }

        function test_hostDateAndFocus() {
            const field = createField({ currentDate: new Date(2010, 5, 6) })
            mouseClick(field.textField, 20, 10)
            field.currentDate = new Date(2020, 1, 3)
            compare(field.text, "06.06.2010", "the user's text stays while in the field")
            field.enableTime = true
            compare(field.text, "03.02.2020 00:00", "a mode switch writes the text anyway")
            compare(field.inputMask, "99.99.9999 99:99;_")
            _otherInput.forceActiveFocus()
            field.currentDate = new Date(2021, 1, 3, 4, 5)
            compare(field.text, "03.02.2021 04:05")
        }

        function test_popupGeometry() {
            const field = createField({ currentDate: new Date(2024, 4, 10) })
            const calendar = openPopup(field)
            const popup = field.calendarPopup
            compare(popup.x, 0)
            compare(popup.y, 0)
            compare(popup.width, _root.width)
            compare(popup.height, _root.height)
            verify(!popup.modal)
            compare(calendar.x, 8)
            compare(calendar.y, 12)
            compare(calendar.width, _root.width - 16)
            compare(calendar.height, 340)
            const save = saveButton(field)
            compare(save.x, 8)
            compare(save.width, _root.width - 16)
            compare(save.y, _root.height - save.height - 16)
            compare(save.text, "Сохранить")
            keyClick(Qt.Key_Escape)
            mouseClick(popup.contentItem, 5, 500)
            verify(popup.opened, "neither Escape nor a press closes it")
        }

        function test_pickAndSave_data() {
            return [
                { tag: "date", time: false, text: "21.05.2024" },
                { tag: "date and time", time: true, text: "21.05.2024 14:25" }
            ]
        }

        // The picked day keeps the field's time of day, in every time zone.
        function test_pickAndSave(data) {
            const field = createField({ currentDate: new Date(2024, 4, 10, 14, 25, 36, 500), enableTime: data.time })
            const calendar = openPopup(field)
            tap(Probe.dayCell(calendar, 2024, 4, 21))
            compare(calendar.selectedDate.getTime(), new Date(2024, 4, 21).getTime())
            compare(field.currentDate.getDate(), 10, "nothing taken before saving")
            tap(saveButton(field))
            const expected = new Date(2024, 4, 21, 14, 25, 36, 500)
            compare(field.currentDate.getTime(), expected.getTime())
            compare(field.currentDate.getDate(), 21)
            compare(field.currentDate.getHours(), 14)
            compare(field.text, data.text)
            compare(_pickSpy.count, 1)
            compare(_pickSpy.signalArguments[0][0].getTime(), expected.getTime())
            verify(!field.isError)
            tryCompare(field.calendarPopup, "visible", false)
        }

        function test_saveWithoutPick() {
            const held = new Date(2024, 4, 10, 14, 25, 36, 500)
            const field = createField({ currentDate: held })
            openPopup(field)
            mouseClick(saveButton(field))
            compare(field.currentDate.getTime(), held.getTime())
            compare(_pickSpy.count, 1)
        }

        function test_saveClearsError() {
            const field = createField({ currentDate: new Date(2024, 4, 10) })
            typeMasked(field, "99.99.2024")
            verify(field.isError)
            openPopup(field)
            mouseClick(saveButton(field))
            verify(!field.isError)
            compare(field.text, "10.05.2024")
        }

        function test_openingStartsFromField() {
            const field = createField({ currentDate: new Date(2024, 4, 10) })
            let calendar = openPopup(field)
            mouseClick(Probe.dayCell(calendar, 2024, 4, 22))
            // The host throws the pick away.
            field.calendarPopup.close()
            tryCompare(field.calendarPopup, "visible", false)
            typeMasked(field, "05.11.2022")
            calendar = openPopup(field)
            compare(calendar.selectedDate.getTime(), new Date(2022, 10, 5).getTime())
            compare(calendar.currentDate.getTime(), new Date(2022, 10, 5).getTime())
            compare(calendar.currentIndex, (2022 - 1900) * 12 + 10)
            verify(Probe.dayCell(calendar, 2022, 10, 5).equalsCurrentDate)
            // The months grid browses from the field's date too.
            mouseClick(Probe.title(calendar))
            compare(Probe.title(calendar).text, "2022")
        }

        function test_firstFrameShowsFieldMonth_data() {
            return [
                { tag: "first opening", browse: 0 },
                { tag: "months added since the last check", browse: 0, staleToday: true },
                { tag: "after browsing later months", browse: 2 },
                { tag: "after browsing earlier months", browse: -3 }
            ]
        }

        // From its first frame on the popup shows the field's month, never page 0 or the page
        // browsed to before it was closed.
        function test_firstFrameShowsFieldMonth(data) {
            const field = createField({ currentDate: new Date(2024, 4, 10) })
            if (data.browse) {
                const calendar = openPopup(field)
                // The header is laid out with the first frame.
                waitForRendering(calendar)
                for (let i = 0; i < Math.abs(data.browse); ++i)
                    mouseClick(data.browse > 0 ? Probe.forwardButton(calendar) : Probe.backButton(calendar))
                compare(calendar.currentIndex, (2024 - 1900) * 12 + 4 + data.browse)
                field.calendarPopup.close()
                tryCompare(field.calendarPopup, "visible", false)
            }
            const list = Probe.dayList(calendarOf(field))
            if (data.staleToday) {
                // Today read last two months ago: the opening adds the months since.
                const now = new Date()
                field._today = new Date(now.getFullYear(), now.getMonth() - 2, 1, 12)
                tryVerify(() => list.currentIndex === calendarOf(field).currentIndex && Probe.settled(list))
            }
            const icon = ItemSearch.find(field, item => item.objectName === "kxtextinput.after_slot")
            const page = Probe.pageInFirstFrame(_case, _root.Window.window, field.calendarPopup, list,
                                                () => mouseClick(icon, 10, 10))
            compare(page, (2024 - 1900) * 12 + 4)
        }

        function test_todayReadAgain() {
            const now = new Date()
            const field = createField({ currentDate: new Date(2024, 4, 10) })
            field._today = new Date(now.getFullYear(), now.getMonth(), now.getDate() - 1, 12)
            typeMasked(field, dayText(now))
            verify(!field.isError)
            field._today = new Date(now.getFullYear(), now.getMonth(), now.getDate() - 1, 12)
            const calendar = openPopup(field)
            calendar.openPage(now)
            tryVerify(() => Probe.dayList(calendar).currentIndex === calendar.currentIndex
                      && Probe.settled(Probe.dayList(calendar)), 2000)
            verify(Probe.dayCell(calendar, now.getFullYear(), now.getMonth(), now.getDate()).isAvailable)
        }
    }
}
