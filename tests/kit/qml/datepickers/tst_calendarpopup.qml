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
        x: 600
        y: 600
        width: 100
        height: 50
    }

    // The popup's parent item, as the date field is.
    Component {
        id: _hostComponent
        Rectangle {
            id: _host
            property alias popup: _popup
            x: 20
            y: 20
            width: 296
            height: 56
            color: "gray"

            CalendarPopup {
                id: _popup
                y: _host.height + 1
                minimumDate: new Date(2020, 0, 1)
                maximumDate: new Date(2030, 11, 31)
            }
        }
    }

    Component {
        id: _timeHostComponent
        Item {
            property alias popup: _timePopup
            width: 296
            height: 56

            CalendarPopup {
                id: _timePopup
                currentDate: new Date(2024, 6, 10, 14, 30, 15)
                enableTime: true
                minimumDate: new Date(2020, 0, 1)
                maximumDate: new Date(2030, 11, 31)
            }
        }
    }

    SignalSpy {
        id: _pickSpy
        signalName: "datePicked"
    }

    SignalSpy {
        id: _timeSpy
        signalName: "timeChanged"
    }

    TestCase {
        id: _case
        name: "CalendarPopup"
        when: windowShown

        property var log: []

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function init() {
            log = []
            _pickSpy.clear()
            _timeSpy.clear()
        }

        function createPopup(props) {
            const host = createTemporaryObject(_hostComponent, _root)
            verify(host)
            const popup = host.popup
            Object.assign(popup, props)
            _pickSpy.target = popup
            _timeSpy.target = popup
            for (const name of ["nextMonth", "prevMonth", "accepted", "rejected"])
                popup[name].connect(() => log.push(name))
            return popup
        }

        function openPopup(popup) {
            popup.open()
            tryCompare(popup, "opened", true)
            waitForRendering(popup.contentItem)
        }

        function calendarOf(popup) {
            return ItemSearch.find(popup.contentItem, item => item.currentDay !== undefined)
        }

        function counterOf(popup) {
            return ItemSearch.find(popup.contentItem, item => item.hoursValue !== undefined)
        }

        function footerOf(popup) {
            return ItemSearch.find(popup.contentItem, item => item.acceptText !== undefined)
        }

        function stripOf(popup) {
            return popup.contentItem.children[2]
        }

        function spin(popup, name) {
            return ItemSearch.find(counterOf(popup), item => item.objectName === name)
        }

        function stepSpin(popup, name, up) {
            mouseClick(ItemSearch.find(spin(popup, name), item => item.objectName === (up ? "spincounter.up_button"
                                                                                          : "spincounter.down_button")))
        }

        function clickDay(popup, year, month, day) {
            const calendar = calendarOf(popup)
            tryVerify(() => Probe.dayList(calendar).currentIndex === calendar.currentIndex
                      && Probe.settled(Probe.dayList(calendar)))
            const cell = Probe.dayCell(calendar, year, month, day)
            verify(cell, "a cell for the day")
            mouseClick(cell)
        }

        function test_geometry_data() {
            return [
                { tag: "date", footer: false, time: false, height: 332, calendar: 332 },
                { tag: "date and time", footer: false, time: true, height: 420, calendar: 420, counter: 395, strip: 375 },
                { tag: "date with footer", footer: true, time: false, height: 404.5, calendar: 332, footerTop: 332.5 },
                { tag: "date and time with footer", footer: true, time: true, height: 404.5, calendar: 332, counter: 307, strip: 287, footerTop: 332.5 }
            ]
        }

        function test_geometry(data) {
            const popup = createPopup({ enableFooter: data.footer, enableTime: data.time })
            openPopup(popup)
            compare(popup.width, 296)
            compare(popup.height, data.height)
            compare(calendarOf(popup).height, data.calendar)
            compare(calendarOf(popup).width, 296)
            compare(counterOf(popup).visible, data.time)
            compare(stripOf(popup).visible, data.time)
            compare(footerOf(popup).visible, data.footer)
            if (data.time) {
                compare(counterOf(popup).y, data.counter)
                compare(counterOf(popup).height, 108)
                compare(stripOf(popup).y, data.strip)
                compare(stripOf(popup).x, 1)
                compare(stripOf(popup).width, 294)
                compare(stripOf(popup).height, 30)
            }
            if (data.footer) {
                compare(footerOf(popup).y, data.footerTop)
                compare(footerOf(popup).height, 72)
            }
        }

        function test_dayPick_data() {
            return [
                { tag: "date only", time: false, expected: [0, 0, 0] },
                { tag: "time mode keeps the time of day", time: true, expected: [14, 30, 15] }
            ]
        }

        function test_dayPick(data) {
            const popup = createPopup({ enableTime: data.time })
            popup.currentDate = new Date(2024, 6, 10, 14, 30, 15, 500)
            openPopup(popup)
            clickDay(popup, 2024, 6, 23)
            compare(_pickSpy.count, 1)
            const expected = new Date(2024, 6, 23, data.expected[0], data.expected[1], data.expected[2])
            compare(_pickSpy.signalArguments[0][0].getTime(), expected.getTime())
            compare(popup.currentDate.getTime(), expected.getTime())
            compare(popup.currentDate.getDate(), 23)
            verify(popup.opened, "a pick leaves the popup open")
            if (!data.time) {
                // The calendar itself is back on today; reopening shows the popup's date.
                const calendar = calendarOf(popup)
                verify(Math.abs(calendar.currentDate.getTime() - Date.now()) < 60000)
                popup.close()
                tryCompare(popup, "visible", false)
                openPopup(popup)
                compare(calendar.currentDate.getTime(), expected.getTime())
                compare(calendar.currentIndex, 4 * 12 + 6)
            }
        }

        function test_createdInTimeMode() {
            const popup = createTemporaryObject(_timeHostComponent, _root).popup
            _pickSpy.target = popup
            openPopup(popup)
            compare(counterOf(popup).hoursValue, 14)
            compare(counterOf(popup).minutesValue, 30)
            compare(counterOf(popup).secondsValue, 15)
            clickDay(popup, 2024, 6, 2)
            compare(popup.currentDate.getTime(), new Date(2024, 6, 2, 14, 30, 15).getTime())
        }

        function test_timeModeSwitchTakesTimeAtNextChange() {
            const popup = createPopup({})
            popup.currentDate = new Date(2024, 6, 10, 9, 15, 0)
            popup.enableTime = true
            openPopup(popup)
            compare(counterOf(popup).hoursValue, 0)
            compare(counterOf(popup).minutesValue, 0)
            const saved = popup.saveTime.getTime()
            popup.currentDate = new Date(2024, 6, 11, 9, 15, 20)
            compare(counterOf(popup).hoursValue, 9)
            compare(counterOf(popup).minutesValue, 15)
            compare(counterOf(popup).secondsValue, 20)
            compare(popup.saveTime.getTime(), new Date(2024, 6, 11, 9, 15, 20).getTime())
            verify(saved !== popup.saveTime.getTime())
        }

        function test_counterSteps_data() {
            return [
                { tag: "hours wrap on the same day", spin: "timecounter.hours", up: true, from: [23, 10, 5], to: [0, 10, 5] },
                { tag: "minutes down", spin: "timecounter.minutes", up: false, from: [8, 0, 5], to: [8, 59, 5] },
                { tag: "seconds kept while hidden", spin: "timecounter.minutes", up: true, from: [8, 20, 42], to: [8, 21, 42] }
            ]
        }

        function test_counterSteps(data) {
            const popup = createPopup({ enableTime: true })
            popup.currentDate = new Date(2024, 6, 10, data.from[0], data.from[1], data.from[2], 300)
            openPopup(popup)
            stepSpin(popup, data.spin, data.up)
            compare(_timeSpy.count, 1)
            const expected = new Date(2024, 6, 10, data.to[0], data.to[1], data.to[2], 0)
            compare(_timeSpy.signalArguments[0][0].getTime(), expected.getTime())
            compare(popup.currentDate.getTime(), expected.getTime())
            compare(popup.saveTime.getTime(), expected.getTime())
            compare(counterOf(popup).hoursValue, data.to[0])
            compare(counterOf(popup).minutesValue, data.to[1])
            // A second step goes on from the first one.
            stepSpin(popup, data.spin, data.up)
            compare(_timeSpy.count, 2)
            compare(_pickSpy.count, 0)
        }

        function test_counterIgnoredOutsideTimeMode() {
            const popup = createPopup({})
            popup.currentDate = new Date(2024, 6, 10, 8, 0, 0)
            openPopup(popup)
            counterOf(popup).hoursChanged(5)
            compare(_timeSpy.count, 0)
            compare(popup.currentDate.getTime(), new Date(2024, 6, 10, 8, 0, 0).getTime())
        }

        function test_counterStepAfterHostChange() {
            const popup = createPopup({ enableTime: true })
            popup.currentDate = new Date(2024, 6, 10, 8, 0, 0)
            openPopup(popup)
            stepSpin(popup, "timecounter.hours", true)
            compare(popup.currentDate.getHours(), 9)
            // The host moves the date on; the stepped counter shows the new time.
            popup.currentDate = new Date(2024, 7, 1, 16, 45, 0)
            compare(ItemSearch.find(spin(popup, "timecounter.hours"), item => item.objectName === "spincounter.value").text, "16")
            stepSpin(popup, "timecounter.hours", true)
            compare(popup.currentDate.getTime(), new Date(2024, 7, 1, 17, 45, 0).getTime())
        }

        function test_footerButtons() {
            const popup = createPopup({ enableFooter: true })
            const date = new Date(2024, 6, 10)
            popup.currentDate = date
            openPopup(popup)
            log = []
            mouseClick(ItemSearch.find(footerOf(popup), item => item.objectName === "statusdialog.accept_button"))
            mouseClick(ItemSearch.find(footerOf(popup), item => item.objectName === "statusdialog.reject_button"))
            compare(log, ["accepted", "rejected"])
            verify(popup.opened)
            compare(popup.currentDate.getTime(), date.getTime())
        }

        function test_pagingPassedOn() {
            const popup = createPopup({})
            popup.currentDate = new Date(2024, 6, 10)
            openPopup(popup)
            log = []
            popup.currentDate = new Date(2024, 9, 10)
            compare(log, ["nextMonth"])
            popup.currentDate = new Date(2023, 9, 10)
            compare(log, ["nextMonth", "prevMonth"])
            compare(calendarOf(popup).currentIndex, 3 * 12 + 9)
            popup.openPage(new Date(2025, 0, 1))
            compare(calendarOf(popup).currentIndex, 5 * 12)
            verify(popup.isAvailableDate(new Date(2025, 0, 1)))
            verify(!popup.isAvailableDate(new Date(2020, 0, 1)))
        }

        function test_closing() {
            const popup = createPopup({})
            popup.currentDate = new Date(2024, 6, 10)
            openPopup(popup)
            mouseClick(popup.parent, 10, 10)
            verify(popup.opened, "a press on the parent keeps it open")
            mouseClick(calendarOf(popup), 5, 150)
            verify(popup.opened, "a press on the popup keeps it open")
            keyClick(Qt.Key_Escape)
            verify(popup.opened, "Escape keeps it open")
            mouseClick(_elsewhere)
            tryCompare(popup, "visible", false)
        }

        function test_unsetDateStep() {
            const popup = createPopup({ enableTime: true })
            openPopup(popup)
            compare(counterOf(popup).hoursValue, 0)
            // A pick still builds a valid date from the day and saveTime.
            clickDay(popup, 2020, 0, 15)
            compare(_pickSpy.count, 1)
            verify(!isNaN(popup.currentDate.getTime()))
            compare(popup.currentDate.getDate(), 15)
        }
    }
}
