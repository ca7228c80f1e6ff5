import QtQuick
import QtTest
import kx3UiKit
import "calendarprobe.js" as Probe
import "../probes/itemsearch.js" as ItemSearch

Item {
    id: _root
    width: 800
    height: 700

    Rectangle {
        id: _elsewhere
        x: 650
        y: 620
        width: 100
        height: 50
    }

    Component {
        id: _fieldComponent
        DatePicker {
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
        name: "DatePicker"
        when: windowShown

        property var log: []

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function init() {
            log = []
            _inputSpy.clear()
            _pickSpy.clear()
            _editSpy.clear()
        }

        function createField(props) {
            const field = createTemporaryObject(_fieldComponent, _root, props)
            verify(field)
            _inputSpy.target = field
            _pickSpy.target = field
            _editSpy.target = field
            field.nextMonth.connect(() => log.push("nextMonth"))
            field.prevMonth.connect(() => log.push("prevMonth"))
            return field
        }

        function dayText(date) {
            return String(date.getDate()).padStart(2, "0") + "." + String(date.getMonth() + 1).padStart(2, "0")
                    + "." + date.getFullYear()
        }

        // Types a masked text: a digit is typed, "_" leaves its position blank, separators are
        // skipped by the mask itself.
        function typeMasked(field, template) {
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
            _editSpy.clear()
            tryCompare(_editSpy, "count", 1, 2000)
        }

        function icon(field) {
            return ItemSearch.find(field, item => item.objectName === "kxtextinput.after_slot")
        }

        function clickIcon(field) {
            mouseClick(icon(field), 10, 10)
        }

        function calendarOf(field) {
            return ItemSearch.find(field.calendarPopup.contentItem, item => item.currentDay !== undefined)
        }

        function openPopup(field) {
            clickIcon(field)
            tryCompare(field.calendarPopup, "opened", true)
            const calendar = calendarOf(field)
            tryVerify(() => Probe.dayList(calendar).currentIndex === calendar.currentIndex
                      && Probe.settled(Probe.dayList(calendar)))
            return calendar
        }

        function test_initialState() {
            const before = Date.now()
            const field = createField({})
            verify(field.currentDate.getTime() >= before - 1000 && field.currentDate.getTime() <= Date.now())
            const now = new Date()
            compare(field.minimumDate.getTime(), new Date(1900, 1, 1).getTime())
            compare(field.maximumDate.getTime(), new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1).getTime())
            compare(field.text, dayText(field.currentDate))
            compare(field.inputMask, "99.99.9999;_")
            compare(field.textField.inputMethodHints, Qt.ImhDigitsOnly)
            compare(field.afterIcon, "qrc:/kx3uikit/icons/calendar-gray.svg")
            verify(!field.calendarPopup.visible)
        }

        function test_validation_data() {
            const today = new Date()
            const tomorrow = new Date(today.getFullYear(), today.getMonth(), today.getDate() + 1)
            return [
                { tag: "full date", typed: "15.03.2024", expected: [2024, 2, 15], text: "15.03.2024" },
                { tag: "one-digit day", typed: "1_.03.2024", expected: [2024, 2, 1], text: "01.03.2024" },
                { tag: "one-digit day, second place", typed: "_7.03.2024", expected: [2024, 2, 7], text: "07.03.2024" },
                { tag: "one-digit month", typed: "15.3_.2024", expected: [2024, 2, 15], text: "15.03.2024" },
                { tag: "two-digit year", typed: "15.03.24__", expected: [1924, 2, 15], text: "15.03.1924" },
                { tag: "one-digit year", typed: "15.03.5___", expected: [1905, 2, 15], text: "15.03.1905" },
                { tag: "year of zeros", typed: "15.03.0000", expected: [1900, 2, 15], text: "15.03.1900" },
                { tag: "three-digit year", typed: "15.03.999_" },
                { tag: "31 April rolls over", typed: "31.04.2024", expected: [2024, 4, 1], text: "01.05.2024" },
                { tag: "29 February of a leap year", typed: "29.02.2024", expected: [2024, 1, 29], text: "29.02.2024" },
                { tag: "29 February rolls over", typed: "29.02.2023", expected: [2023, 2, 1], text: "01.03.2023" },
                { tag: "day 32", typed: "32.01.2024" },
                { tag: "day 0", typed: "00.01.2024" },
                { tag: "month 13", typed: "10.13.2024" },
                { tag: "month 0", typed: "10.00.2024" },
                { tag: "1 February 1900 excluded", typed: "01.02.1900" },
                { tag: "31 January 1900", typed: "31.01.1900" },
                { tag: "2 February 1900 first day", typed: "02.02.1900", expected: [1900, 1, 2], text: "02.02.1900" },
                { tag: "today last day", typed: dayText(today), expected: [today.getFullYear(), today.getMonth(), today.getDate()], text: dayText(today) },
                { tag: "tomorrow", typed: dayText(tomorrow) },
                { tag: "emptied", typed: "" },
                { tag: "day missing", typed: "__.03.2024" }
            ]
        }

        function test_validation(data) {
            const held = new Date(2010, 5, 6, 7, 8, 9)
            const field = createField({ currentDate: held })
            typeMasked(field, data.typed)
            if (data.expected) {
                const expected = new Date(data.expected[0], data.expected[1], data.expected[2])
                compare(field.currentDate.getTime(), expected.getTime())
                compare(_inputSpy.count, 1)
                verify(!field.isError)
                compare(field.text, data.text)
            } else {
                verify(field.isError)
                compare(field.currentDate.getTime(), held.getTime())
                compare(_inputSpy.count, 0)
            }
        }

        function test_timeValidation_data() {
            return [
                { tag: "23:59", seconds: false, typed: "15.03.2024 23:59", expected: [23, 59, 0], text: "15.03.2024 23:59" },
                { tag: "hour 24", seconds: false, typed: "15.03.2024 24:00" },
                { tag: "minutes 60", seconds: false, typed: "15.03.2024 12:60" },
                { tag: "one-digit hour", seconds: false, typed: "15.03.2024 _9:05", expected: [9, 5, 0], text: "15.03.2024 09:05" },
                { tag: "no hour digit", seconds: false, typed: "15.03.2024 __:05" },
                { tag: "23:59:59", seconds: true, typed: "15.03.2024 23:59:59", expected: [23, 59, 59], text: "15.03.2024 23:59:59" },
                { tag: "seconds 60", seconds: true, typed: "15.03.2024 23:59:60" },
                { tag: "seconds missing", seconds: true, typed: "15.03.2024 23:59:__" }
            ]
        }

        function test_timeValidation(data) {
            const held = new Date(2010, 5, 6, 7, 8, 9)
            const field = createField({ currentDate: held, enableTime: true, visibleSeconds: data.seconds })
            compare(field.inputMask, data.seconds ? "99.99.9999 99:99:99;_" : "99.99.9999 99:99;_")
            typeMasked(field, data.typed)
            if (data.expected) {
                compare(field.currentDate.getTime(),
                        new Date(2024, 2, 15, data.expected[0], data.expected[1], data.expected[2]).getTime())
                compare(_inputSpy.count, 1)
                verify(!field.isError)
                compare(field.text, data.text)
            } else {
                verify(field.isError)
                compare(field.currentDate.getTime(), held.getTime())
            }
        }

        function test_sameValueStillInputed() {
            const field = createField({ currentDate: new Date(2024, 2, 1) })
            typeMasked(field, "1_.03.2024")
            compare(_inputSpy.count, 1)
            compare(field.text, "01.03.2024")
        }

        function test_editClearsErrorAtOnce() {
            const field = createField({})
            typeMasked(field, "99.99.9999")
            verify(field.isError)
            keyClick(Qt.Key_Backspace)
            verify(!field.isError)
        }

        function test_modeSwitchRewritesText() {
            const field = createField({ currentDate: new Date(2024, 2, 15, 10, 20, 30) })
            compare(field.text, "15.03.2024")
            field.enableTime = true
            compare(field.inputMask, "99.99.9999 99:99;_")
            compare(field.text, "15.03.2024 10:20")
            field.visibleSeconds = true
            compare(field.text, "15.03.2024 10:20:30")
            field.enableTime = false
            compare(field.text, "15.03.2024")
            compare(field.inputMask, "99.99.9999;_")
        }

        function test_pickClosesPopup() {
            const field = createField({ currentDate: new Date(2024, 2, 15, 10, 20, 30) })
            const calendar = openPopup(field)
            mouseClick(Probe.dayCell(calendar, 2024, 2, 20))
            compare(_pickSpy.count, 1)
            const expected = new Date(2024, 2, 20)
            compare(_pickSpy.signalArguments[0][0].getTime(), expected.getTime())
            compare(field.currentDate.getTime(), expected.getTime())
            compare(field.currentDate.getDate(), 20)
            compare(field.text, "20.03.2024")
            tryCompare(field.calendarPopup, "visible", false)
        }

        function test_pickAfterErrorClearsIt() {
            const field = createField({ currentDate: new Date(2024, 2, 15) })
            typeMasked(field, "45.03.2024")
            verify(field.isError)
            const calendar = openPopup(field)
            mouseClick(Probe.dayCell(calendar, 2024, 2, 21))
            verify(!field.isError)
            compare(field.text, "21.03.2024")
        }

        function test_timeModePickAndSteps() {
            const field = createField({ currentDate: new Date(2024, 2, 15, 14, 30, 15), enableTime: true,
                                        visibleSeconds: true })
            const calendar = openPopup(field)
            mouseClick(Probe.dayCell(calendar, 2024, 2, 18))
            compare(field.currentDate.getTime(), new Date(2024, 2, 18, 14, 30, 15).getTime())
            compare(field.text, "18.03.2024 14:30:15")
            verify(field.calendarPopup.opened, "time mode keeps the popup open")
            const counter = ItemSearch.find(field.calendarPopup.contentItem, item => item.hoursValue !== undefined)
            const hours = ItemSearch.find(counter, item => item.objectName === "timecounter.hours")
            mouseClick(ItemSearch.find(hours, item => item.objectName === "spincounter.up_button"))
            compare(_pickSpy.count, 2)
            compare(_pickSpy.signalArguments[1][0].getTime(), new Date(2024, 2, 18, 15, 30, 15).getTime())
            compare(field.text, "18.03.2024 15:30:15")
            verify(field.calendarPopup.opened)
        }

        function test_footerLeavesPicksToHost() {
            const held = new Date(2024, 2, 15, 14, 30, 15)
            const field = createField({ currentDate: held, enableTime: true })
            field.calendarPopup.enableFooter = true
            const calendar = openPopup(field)
            mouseClick(Probe.dayCell(calendar, 2024, 2, 18))
            compare(_pickSpy.count, 0)
            compare(field.currentDate.getTime(), held.getTime())
            const counter = ItemSearch.find(field.calendarPopup.contentItem, item => item.hoursValue !== undefined)
            const minutes = ItemSearch.find(counter, item => item.objectName === "timecounter.minutes")
            mouseClick(ItemSearch.find(minutes, item => item.objectName === "spincounter.up_button"))
            compare(_pickSpy.count, 1)
            compare(field.currentDate.getMinutes(), 31)
        }

        // A date typed after a pick reaches the popup when it opens again.
        function test_typedDateShownOnOpening() {
            const field = createField({ currentDate: new Date(2024, 2, 15) })
            let calendar = openPopup(field)
            mouseClick(Probe.dayCell(calendar, 2024, 2, 20))
            tryCompare(field.calendarPopup, "visible", false)
            typeMasked(field, "05.11.2022")
            compare(field.currentDate.getTime(), new Date(2022, 10, 5).getTime())
            calendar = openPopup(field)
            compare(field.calendarPopup.currentDate.getTime(), new Date(2022, 10, 5).getTime())
            compare(calendar.currentIndex, (2022 - 1900) * 12 + 10 - 1)
            verify(Probe.dayCell(calendar, 2022, 10, 5).equalsCurrentDate)
        }

        // In time mode a step after typing goes on from the typed date, not the popup's older one.
        function test_stepAfterTyping() {
            const field = createField({ currentDate: new Date(2024, 2, 15, 8, 0), enableTime: true })
            let calendar = openPopup(field)
            mouseClick(Probe.dayCell(calendar, 2024, 2, 20))
            clickIcon(field)
            tryCompare(field.calendarPopup, "visible", false)
            typeMasked(field, "05.11.2022 10:45")
            openPopup(field)
            const counter = ItemSearch.find(field.calendarPopup.contentItem, item => item.hoursValue !== undefined)
            compare(counter.hoursValue, 10)
            const hours = ItemSearch.find(counter, item => item.objectName === "timecounter.hours")
            mouseClick(ItemSearch.find(hours, item => item.objectName === "spincounter.up_button"))
            compare(field.currentDate.getTime(), new Date(2022, 10, 5, 11, 45).getTime())
        }

        function test_firstFrameShowsFieldMonth_data() {
            return [
                { tag: "first opening", expected: [2024, 2] },
                { tag: "sized after creation", sizedLater: true, expected: [2024, 2] },
                { tag: "months added since the last check", staleToday: true, expected: [2024, 2] },
                { tag: "after a pick", pick: true, expected: [2024, 2] },
                { tag: "typed after a pick", pick: true, typed: "05.11.2022", expected: [2022, 10] }
            ]
        }

        // From its first frame on the popup shows the field's month, never page 0 or an older page.
        function test_firstFrameShowsFieldMonth(data) {
            const field = createField(data.sizedLater ? { currentDate: new Date(2024, 2, 15), width: 0 }
                                                      : { currentDate: new Date(2024, 2, 15) })
            const list = Probe.dayList(calendarOf(field))
            if (data.sizedLater) {
                // As a layout sizes it: the calendar gets its pages while its popup is hidden.
                field.width = 300
                tryVerify(() => list.count > 0 && list.currentIndex === calendarOf(field).currentIndex)
            }
            if (data.pick) {
                const calendar = openPopup(field)
                mouseClick(Probe.dayCell(calendar, 2024, 2, 20))
                tryCompare(field.calendarPopup, "visible", false)
            }
            if (data.typed)
                typeMasked(field, data.typed)
            if (data.staleToday) {
                // Today read last two months ago: the opening adds the months since.
                const now = new Date()
                field._today = new Date(now.getFullYear(), now.getMonth() - 2, 1, 12)
                tryVerify(() => list.currentIndex === calendarOf(field).currentIndex && Probe.settled(list))
            }
            const page = Probe.pageInFirstFrame(_case, _root.Window.window, field.calendarPopup, list,
                                                () => clickIcon(field))
            compare(page, (data.expected[0] - 1900) * 12 + data.expected[1] - 1)
        }

        function test_hostDateFollowedByPopup() {
            const field = createField({ currentDate: new Date(2024, 2, 15) })
            const calendar = openPopup(field)
            mouseClick(Probe.dayCell(calendar, 2024, 2, 20))
            field.currentDate = new Date(2023, 0, 9)
            compare(field.calendarPopup.currentDate.getTime(), new Date(2023, 0, 9).getTime())
            compare(field.text, "09.01.2023")
        }

        // A field made the day before: today is read again, so the new day is accepted.
        function test_todayReadAtCheck() {
            const now = new Date()
            const field = createField({ currentDate: new Date(2024, 2, 15) })
            field._today = new Date(now.getFullYear(), now.getMonth(), now.getDate() - 1, 12)
            verify(!field.isAvailableDate(new Date(now.getFullYear(), now.getMonth(), now.getDate())))
            typeMasked(field, dayText(now))
            verify(!field.isError)
            compare(field.currentDate.getDate(), now.getDate())
        }

        function test_todayReadAtOpening() {
            const now = new Date()
            const field = createField({})
            field._today = new Date(now.getFullYear(), now.getMonth(), now.getDate() - 1, 12)
            const calendar = openPopup(field)
            verify(Probe.dayCell(calendar, now.getFullYear(), now.getMonth(), now.getDate()).isAvailable)
        }

        function test_hostBoundsKept() {
            const field = createField({ maximumDate: new Date(2024, 5, 1), minimumDate: new Date(2024, 0, 1) })
            typeMasked(field, "01.06.2024")
            verify(field.isError)
            compare(field.maximumDate.getTime(), new Date(2024, 5, 1).getTime())
            typeMasked(field, "31.05.2024")
            verify(!field.isError)
        }

        function test_iconToggles() {
            const field = createField({})
            clickIcon(field)
            tryCompare(field.calendarPopup, "opened", true)
            mouseClick(field.textField, 30, 10)
            verify(field.calendarPopup.opened, "a press on the field keeps it open")
            clickIcon(field)
            tryCompare(field.calendarPopup, "visible", false)
            clickIcon(field)
            tryCompare(field.calendarPopup, "opened", true)
            mouseClick(_elsewhere)
            tryCompare(field.calendarPopup, "visible", false)
        }

        function test_popupGeometry_data() {
            return [
                { tag: "field width", widthX: 1.0 },
                { tag: "wider to the left", widthX: 1.5 }
            ]
        }

        function test_popupGeometry(data) {
            const field = createField({ widthX: data.widthX })
            openPopup(field)
            const popup = field.calendarPopup
            compare(popup.width, field.width * data.widthX)
            compare(popup.x, field.width - popup.width)
            compare(popup.y, field.height + 1)
            compare(popup.height, 332)
        }

        function test_pagingSignalsCrossed() {
            const field = createField({ currentDate: new Date(2024, 2, 15) })
            const calendar = openPopup(field)
            log = []
            mouseClick(Probe.forwardButton(calendar))
            compare(log, ["prevMonth"])
            mouseClick(Probe.backButton(calendar))
            compare(log, ["prevMonth", "nextMonth"])
            field.openPage(new Date(2020, 0, 1))
            compare(calendar.currentIndex, 120 * 12 - 1)
        }
    }
}
