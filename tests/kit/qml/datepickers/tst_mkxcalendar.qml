import QtQuick
import QtTest
import kx3UiKit
import "calendarprobe.js" as Probe

Item {
    id: _root
    width: 480
    height: 600

    Component {
        id: _calendarComponent
        MKXCalendar {
            y: 10
        }
    }

    TestCase {
        id: _case
        name: "MKXCalendar"
        when: windowShown

        property var log: []

        function initTestCase() {
            DpiSettings.parentWidth = 1280
        }

        function init() {
            log = []
        }

        function createCalendar(props) {
            const calendar = createTemporaryObject(_calendarComponent, _root, props)
            verify(calendar)
            calendar.nextMonth.connect(() => log.push("nextMonth"))
            calendar.prevMonth.connect(() => log.push("prevMonth"))
            calendar.datePicked.connect(data => log.push(data))
            return calendar
        }

        function waitForPage(calendar) {
            tryVerify(() => Probe.dayList(calendar).currentIndex === calendar.currentIndex
                      && Probe.settled(Probe.dayList(calendar)), 2000, "the day list settles on its page")
        }

        function tap(item) {
            const x = item.width / 2
            const y = item.height / 2
            touchEvent(item).press(0, item, x, y).commit()
            touchEvent(item).release(0, item, x, y).commit()
        }

        function tapDay(calendar, year, month, day) {
            waitForPage(calendar)
            const cell = Probe.dayCell(calendar, year, month, day)
            verify(cell, "a cell for the day")
            tap(cell)
        }

        function markedCells(calendar) {
            return Probe.dayCells(calendar).filter(cell => cell.equalsCurrentDate)
        }

        function defaultBounds(props) {
            return Object.assign({ minimumDate: new Date(2020, 0, 1), maximumDate: new Date(2026, 11, 31) }, props)
        }

        function test_geometry() {
            const calendar = createCalendar(defaultBounds({ currentDate: new Date(2024, 4, 10) }))
            compare(calendar.width, _root.width)
            compare(calendar.height, 332)
            verify(Qt.colorEqual(calendar.color, Theme.colorBackgroundPrimary))
            compare(calendar.border.width, 0)
            const grids = Probe.grids(calendar)
            compare(grids.x, 9)
            compare(grids.width, _root.width - 16)
            compare(grids.height, 300)
        }

        // A host that sizes the calendar late: no pages until it has a width.
        function test_noWidthNoPages() {
            const holder = createTemporaryQmlObject("import QtQuick; Item { width: 0; height: 400 }", _root)
            const calendar = createTemporaryObject(_calendarComponent, holder, defaultBounds({ currentDate: new Date(2024, 4, 10) }))
            compare(Probe.dayList(calendar).count, 0)
            compare(calendar.currentIndex, 4 * 12 + 4)
            holder.width = 480
            waitForPage(calendar)
            compare(Probe.dayList(calendar).count, 7 * 12)
            compare(Probe.dayList(calendar).currentItem.month, 4)
            compare(Probe.dayList(calendar).currentItem.year, 2024)
        }

        function test_tapPicksLocalMidnight() {
            const calendar = createCalendar(defaultBounds({ currentDate: new Date(2024, 4, 10, 16, 40) }))
            tapDay(calendar, 2024, 4, 21)
            const picks = log.filter(entry => typeof entry !== "string")
            compare(picks.length, 1)
            compare(picks[0].getTime(), new Date(2024, 4, 21).getTime())
            compare(picks[0].getDate(), 21)
            compare(calendar.selectedDate.getTime(), new Date(2024, 4, 21).getTime())
            compare(calendar.currentDate.getTime(), new Date(2024, 4, 21).getTime())
            compare([calendar.selectedDay, calendar.selectedMonth, calendar.selectedYear], [21, 4, 2024])
            compare(markedCells(calendar).length, 1)
            compare(markedCells(calendar)[0].dayDate.getDate(), 21)
        }

        function test_selectionFollowsBrowsingUntilPick() {
            const calendar = createCalendar(defaultBounds({ currentDate: new Date(2024, 4, 10) }))
            mouseClick(Probe.title(calendar))
            mouseClick(Probe.backButton(calendar))
            compare(calendar.currentDate.getFullYear(), 2023)
            compare(calendar.selectedYear, 2023, "a still bound selection follows")
            mouseClick(Probe.cellWithText(calendar, "Май"))
            tapDay(calendar, 2023, 4, 12)
            // Browsing now leaves the pick alone.
            mouseClick(Probe.title(calendar))
            mouseClick(Probe.forwardButton(calendar))
            compare(calendar.currentDate.getTime(), new Date(2024, 4, 12).getTime())
            compare(calendar.selectedDate.getTime(), new Date(2023, 4, 12).getTime())
            mouseClick(Probe.cellWithText(calendar, "Янв"))
            compare(calendar.currentDate.getTime(), new Date(2024, 0, 12).getTime())
            waitForPage(calendar)
            compare(markedCells(calendar).length, 0)
            calendar.openPage(new Date(2023, 4, 1))
            waitForPage(calendar)
            compare(markedCells(calendar).length, 1)
        }

        function test_hostSelectionKept() {
            const calendar = createCalendar(defaultBounds({ currentDate: new Date(2024, 4, 10) }))
            calendar.selectedDate = new Date(2024, 4, 3)
            calendar.currentDate = new Date(2025, 1, 1)
            compare(calendar.selectedDate.getTime(), new Date(2024, 4, 3).getTime())
            compare(calendar.currentIndex, 5 * 12 + 1)
        }

        function test_pickSelectedDayAgain() {
            const calendar = createCalendar(defaultBounds({ currentDate: new Date(2024, 4, 21) }))
            tapDay(calendar, 2024, 4, 21)
            compare(log.length, 1, "no page change before the pick")
            compare(log[0].getTime(), new Date(2024, 4, 21).getTime())
        }

        function test_neighbourDayPick_data() {
            // May 2024 starts on a Wednesday and ends on a Friday.
            return [
                { tag: "next month", day: [2024, 5, 2], first: "nextMonth" },
                { tag: "previous month", day: [2024, 3, 29], first: "prevMonth" }
            ]
        }

        function test_neighbourDayPick(data) {
            const calendar = createCalendar(defaultBounds({ currentDate: new Date(2024, 4, 15) }))
            waitForPage(calendar)
            const cell = Probe.dayCell(calendar, data.day[0], data.day[1], data.day[2])
            verify(Qt.colorEqual(cell.color, Theme.colorTextSecondary))
            tap(cell)
            compare(log.length, 2)
            compare(log[0], data.first)
            compare(log[1].getTime(), new Date(data.day[0], data.day[1], data.day[2]).getTime())
        }

        function test_unavailableDayIgnored() {
            const calendar = createCalendar({ minimumDate: new Date(2024, 4, 10), maximumDate: new Date(2024, 4, 20),
                                              currentDate: new Date(2024, 4, 15) })
            waitForPage(calendar)
            const bound = Probe.dayCell(calendar, 2024, 4, 10)
            verify(!bound.isAvailable)
            tap(bound)
            compare(log.length, 0)
            compare(calendar.selectedDate.getTime(), new Date(2024, 4, 15).getTime())
        }

        function test_lastPageAndFirstPage() {
            const calendar = createCalendar({ minimumDate: new Date(2025, 1, 1), maximumDate: new Date(2025, 11, 31),
                                              currentDate: new Date(2025, 11, 5) })
            compare(calendar.currentIndex, 10)
            compare(Probe.title(calendar).text, UiUtils.getMonthName(11) + " 2025")
            mouseClick(Probe.forwardButton(calendar))
            compare(calendar.currentIndex, 10)
            calendar.currentIndex = 0
            mouseClick(Probe.backButton(calendar))
            compare(calendar.currentIndex, 0)
            compare(Probe.title(calendar).text, UiUtils.getMonthName(1) + " 2025")
        }

        function test_swipeByTouch() {
            const calendar = createCalendar(defaultBounds({ currentDate: new Date(2024, 4, 15) }))
            waitForPage(calendar)
            const list = Probe.dayList(calendar)
            const y = list.height / 2
            let x = list.width * 0.8
            const touch = touchEvent(list)
            touch.press(0, list, x, y).commit()
            for (let i = 0; i < 10; ++i) {
                x -= list.width * 0.06
                touch.move(0, list, x, y).commit()
                wait(10)
            }
            touch.release(0, list, x, y).commit()
            tryCompare(calendar, "currentIndex", 4 * 12 + 5)
            compare(log, ["nextMonth"])
            compare(calendar.selectedDate.getTime(), new Date(2024, 4, 15).getTime())
        }
    }
}
