import QtQuick
import QtTest
import kx3UiKit
import "calendarprobe.js" as Probe
import "../probes/itemsearch.js" as ItemSearch

Item {
    id: _root
    width: 600
    height: 500

    Component {
        id: _calendarComponent
        KXCalendar {
            x: 20
            y: 20
        }
    }

    TestCase {
        id: _case
        name: "KXCalendar"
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
            waitForRendering(calendar)
            return calendar
        }

        function waitForPage(calendar) {
            tryVerify(() => Probe.dayList(calendar).currentIndex === calendar.currentIndex
                      && Probe.settled(Probe.dayList(calendar)), 2000, "the day list settles on its page")
        }

        function pageTitle(month, year) {
            return UiUtils.getMonthName(month) + " " + year
        }

        function clickDay(calendar, year, month, day) {
            waitForPage(calendar)
            const cell = Probe.dayCell(calendar, year, month, day)
            verify(cell, "a cell for " + day + "." + (month + 1) + "." + year)
            mouseClick(cell)
        }

        function signalsOnly() {
            return log.filter(entry => typeof entry === "string")
        }

        function test_pages_data() {
            return [
                // CalendarModel.count of Qt 6.4 gives 10 for this range.
                { tag: "February to December", from: [2025, 1, 1], to: [2025, 11, 31], months: 11 },
                { tag: "across two new years", from: [2024, 10, 15], to: [2026, 1, 10], months: 16 },
                { tag: "one month", from: [2025, 3, 1], to: [2025, 3, 30], months: 1 }
            ]
        }

        function test_pages(data) {
            const calendar = createCalendar({
                minimumDate: new Date(data.from[0], data.from[1], data.from[2]),
                maximumDate: new Date(data.to[0], data.to[1], data.to[2]),
                currentDate: new Date(data.from[0], data.from[1], data.from[2] + 1)
            })
            compare(calendar.currentIndex, 0)
            for (let i = 0; i < data.months; ++i) {
                const month = (data.from[1] + i) % 12
                const year = data.from[0] + Math.floor((data.from[1] + i) / 12)
                compare(Probe.title(calendar).text, pageTitle(month, year), "page " + i)
                waitForPage(calendar)
                compare(Probe.dayList(calendar).currentItem.month, month)
                compare(Probe.dayList(calendar).currentItem.year, year)
                mouseClick(Probe.forwardButton(calendar))
            }
            // The last click came on the last page.
            compare(calendar.currentIndex, data.months - 1)
            compare(signalsOnly().length, data.months - 1)
            compare(signalsOnly().filter(s => s === "nextMonth").length, data.months - 1)
            compare(Probe.title(calendar).text, pageTitle(data.to[1], data.to[0]))

            log = []
            for (let i = data.months - 1; i >= 0; --i)
                mouseClick(Probe.backButton(calendar))
            compare(calendar.currentIndex, 0)
            compare(signalsOnly(), new Array(data.months - 1).fill("prevMonth"))
            compare(Probe.title(calendar).text, pageTitle(data.from[1], data.from[0]))
        }

        function test_pickIsLocalMidnight_data() {
            return [
                { tag: "date only", enableTime: false },
                { tag: "with time", enableTime: true }
            ]
        }

        function test_pickIsLocalMidnight(data) {
            const now = new Date()
            const calendar = createCalendar({
                minimumDate: new Date(now.getFullYear() - 1, 0, 1),
                maximumDate: new Date(now.getFullYear() + 1, 11, 31),
                currentDate: new Date(now.getFullYear() - 1, 5, 3, 17, 45),
                enableTime: data.enableTime
            })
            clickDay(calendar, now.getFullYear() - 1, 5, 24)
            const picks = log.filter(entry => typeof entry !== "string")
            compare(picks.length, 1)
            const picked = picks[0]
            compare(picked.getTime(), new Date(now.getFullYear() - 1, 5, 24).getTime())
            compare(picked.getDate(), 24)
            compare(picked.getHours(), 0)
            compare(picked.getMinutes(), 0)
            if (data.enableTime) {
                compare(calendar.currentDate.getTime(), picked.getTime())
                compare(calendar.currentDay, 24)
                compare(calendar.currentMonth, 5)
                const cell = Probe.dayCell(calendar, now.getFullYear() - 1, 5, 24)
                verify(cell.equalsCurrentDate)
            } else {
                // Back on the present moment, with today's month shown and today marked.
                verify(Math.abs(calendar.currentDate.getTime() - Date.now()) < 60000)
                compare(calendar.currentIndex, 12 + now.getMonth())
                compare(signalsOnly(), ["nextMonth"])
                waitForPage(calendar)
                const today = Probe.dayCell(calendar, now.getFullYear(), now.getMonth(), now.getDate())
                verify(today.equalsCurrentDate)
            }
        }

        function test_boundsExcluded() {
            const calendar = createCalendar({
                minimumDate: new Date(2025, 2, 10),
                maximumDate: new Date(2025, 2, 20),
                currentDate: new Date(2025, 2, 15)
            })
            waitForPage(calendar)
            const first = Probe.dayCell(calendar, 2025, 2, 10)
            const last = Probe.dayCell(calendar, 2025, 2, 20)
            for (const cell of [first, last]) {
                verify(!cell.isAvailable)
                verify(Qt.colorEqual(cell.color, Theme.colorTextDisable))
                mouseClick(cell)
            }
            compare(log.length, 0)
            verify(Probe.dayCell(calendar, 2025, 2, 11).isAvailable)
            verify(Probe.dayCell(calendar, 2025, 2, 19).isAvailable)
            verify(!calendar.isAvailableMs(calendar.minimumMs))
            verify(calendar.isAvailableMs(calendar.minimumMs + 1))
            verify(!calendar.isAvailableMs(calendar.maximumMs))
            verify(calendar.isAvailableMs(calendar.maximumMs - 1))
            verify(calendar.isAvailableDate(new Date(2025, 2, 10, 0, 0, 1)))
            verify(!calendar.isAvailableDate(new Date(NaN)))
        }

        function test_dayColours() {
            const calendar = createCalendar({
                minimumDate: new Date(2025, 0, 1),
                maximumDate: new Date(2025, 11, 31),
                currentDate: new Date(2025, 2, 15)
            })
            waitForPage(calendar)
            verify(Qt.colorEqual(Probe.dayCell(calendar, 2025, 2, 15).background.children[0].color, Theme.colorBrand))
            verify(Qt.colorEqual(Probe.dayCell(calendar, 2025, 2, 15).color, Theme.colorTextPrimary))
            verify(Qt.colorEqual(Probe.dayCell(calendar, 2025, 2, 3).color, Theme.colorTextPrimary))
            verify(Qt.colorEqual(Probe.dayCell(calendar, 2025, 3, 1).color, Theme.colorTextSecondary))
            verify(Qt.colorEqual(Probe.dayCell(calendar, 2025, 3, 1).background.children[0].color, "transparent"))
        }

        function test_neighbourMonthPick_data() {
            // March 2025 starts on a Saturday and ends on a Monday.
            return [
                { tag: "next month", day: [2025, 3, 2], first: "nextMonth", index: 3 },
                { tag: "previous month", day: [2025, 1, 27], first: "prevMonth", index: 1 }
            ]
        }

        function test_neighbourMonthPick(data) {
            const calendar = createCalendar({
                minimumDate: new Date(2025, 0, 1),
                maximumDate: new Date(2025, 11, 31),
                currentDate: new Date(2025, 2, 15),
                enableTime: true
            })
            clickDay(calendar, data.day[0], data.day[1], data.day[2])
            compare(log.length, 2)
            compare(log[0], data.first)
            compare(log[1].getTime(), new Date(data.day[0], data.day[1], data.day[2]).getTime())
            compare(calendar.currentIndex, data.index)
            compare(Probe.title(calendar).text, pageTitle(data.day[1], data.day[0]))
        }

        function test_markedDayOnNeighbourPage() {
            const calendar = createCalendar({
                minimumDate: new Date(2025, 0, 1),
                maximumDate: new Date(2025, 11, 31),
                currentDate: new Date(2025, 2, 31)
            })
            mouseClick(Probe.forwardButton(calendar))
            waitForPage(calendar)
            const cell = Probe.dayCell(calendar, 2025, 2, 31)
            verify(cell, "31 March shows on the April page")
            verify(cell.equalsCurrentDate)
            verify(Qt.colorEqual(cell.color, Theme.colorTextPrimary))
        }

        function test_monthChoice_data() {
            return [
                { tag: "31 January to February", date: [2025, 0, 31], month: "Фев", expected: [2025, 2, 3] },
                { tag: "leap year", date: [2024, 0, 31], month: "Фев", expected: [2024, 2, 2] },
                { tag: "plain month", date: [2025, 4, 12], month: "Окт", expected: [2025, 9, 12] }
            ]
        }

        function test_monthChoice(data) {
            const calendar = createCalendar({
                minimumDate: new Date(2023, 0, 1),
                maximumDate: new Date(2026, 11, 31),
                currentDate: new Date(data.date[0], data.date[1], data.date[2], 10, 20, 30)
            })
            mouseClick(Probe.title(calendar))
            compare(Probe.grids(calendar).currentGrid, "months")
            compare(Probe.title(calendar).text, String(data.date[0]))
            verify(Probe.cellWithText(calendar, UiUtils.getMonthName(data.date[1]).substring(0, 3)).isCurrent)
            mouseClick(Probe.cellWithText(calendar, data.month))
            compare(Probe.grids(calendar).currentGrid, "days")
            const expected = new Date(data.expected[0], data.expected[1], data.expected[2], 10, 20, 30)
            compare(calendar.currentDate.getTime(), expected.getTime())
            compare(Probe.title(calendar).text, pageTitle(data.expected[1], data.expected[0]))
            compare(calendar.currentIndex, (data.expected[0] - 2023) * 12 + data.expected[1])
            waitForPage(calendar)
            verify(Probe.dayCell(calendar, data.expected[0], data.expected[1], data.expected[2]).equalsCurrentDate)
        }

        function test_yearStepsWithinBoundYears() {
            const calendar = createCalendar({
                minimumDate: new Date(2020, 5, 15),
                maximumDate: new Date(2022, 1, 1),
                currentDate: new Date(2021, 2, 10)
            })
            mouseClick(Probe.title(calendar))
            mouseClick(Probe.backButton(calendar))
            compare(calendar.currentDate.getTime(), new Date(2020, 2, 10).getTime())
            compare(calendar.currentIndex, -3)
            compare(Probe.title(calendar).text, "2020")
            mouseClick(Probe.backButton(calendar))
            compare(calendar.currentDate.getFullYear(), 2020)
            mouseClick(Probe.forwardButton(calendar))
            mouseClick(Probe.forwardButton(calendar))
            compare(calendar.currentDate.getTime(), new Date(2022, 2, 10).getTime())
            mouseClick(Probe.forwardButton(calendar))
            compare(calendar.currentDate.getFullYear(), 2022)
            // The months grid emits no paging signals.
            compare(log.length, 0)
        }

        function test_yearChoice() {
            const calendar = createCalendar({
                minimumDate: new Date(2020, 0, 1),
                maximumDate: new Date(2025, 11, 31),
                currentDate: new Date(2024, 1, 29, 8, 0)
            })
            mouseClick(Probe.title(calendar))
            mouseClick(Probe.title(calendar))
            compare(Probe.grids(calendar).currentGrid, "years")
            verify(Probe.cellWithText(calendar, 2024).isCurrent)
            mouseClick(Probe.cellWithText(calendar, 2023))
            compare(Probe.grids(calendar).currentGrid, "months")
            compare(calendar.currentDate.getTime(), new Date(2023, 2, 1, 8, 0).getTime())
            compare(Probe.title(calendar).text, "2023")
        }

        function test_yearPages_data() {
            return [
                { tag: "1900 to 2025", from: 1900, to: 2025, titles: ["2020-2025", "2008-2019"], first: "1900-1911", pages: 11 },
                { tag: "one-year last page", from: 2014, to: 2026, titles: ["2026", "2014-2025"], first: "2014-2025", pages: 2 },
                { tag: "one year", from: 2025, to: 2025, titles: ["2025"], first: "2025", pages: 1 }
            ]
        }

        function test_yearPages(data) {
            const calendar = createCalendar({
                minimumDate: new Date(data.from, 1, 1),
                maximumDate: new Date(data.to, 5, 1),
                currentDate: new Date(data.from + Math.floor((data.to - data.from) / 2), 3, 1)
            })
            mouseClick(Probe.title(calendar))
            mouseClick(Probe.title(calendar))
            const list = Probe.yearList(calendar)
            compare(list.count, data.pages)
            compare(list.currentIndex, data.pages - 1)
            compare(Probe.title(calendar).text, data.titles[0])
            if (data.titles.length > 1) {
                mouseClick(Probe.backButton(calendar))
                compare(Probe.title(calendar).text, data.titles[1])
            }
            for (let i = 0; i < data.pages; ++i)
                mouseClick(Probe.backButton(calendar))
            compare(list.currentIndex, 0)
            compare(Probe.title(calendar).text, data.first)
            for (let i = 0; i < data.pages + 1; ++i)
                mouseClick(Probe.forwardButton(calendar))
            compare(list.currentIndex, data.pages - 1)
            // The title takes no clicks: the years grid stays.
            mouseClick(Probe.title(calendar))
            compare(Probe.grids(calendar).currentGrid, "years")
        }

        function test_pageSignals() {
            const calendar = createCalendar({
                minimumDate: new Date(2023, 0, 1),
                maximumDate: new Date(2026, 11, 31),
                currentDate: new Date(2024, 4, 1)
            })
            calendar.openPage(new Date(2025, 4, 20))
            compare(calendar.currentIndex, 28)
            compare(signalsOnly(), ["nextMonth"])
            calendar.openPage(new Date(2025, 4, 2))
            compare(signalsOnly(), ["nextMonth"])
            calendar.currentIndex = 27
            compare(signalsOnly(), ["nextMonth", "prevMonth"])
            compare(Probe.title(calendar).text, pageTitle(3, 2025))

            mouseClick(Probe.title(calendar))
            log = []
            calendar.openPage(new Date(2023, 0, 5))
            calendar.currentIndex = 5
            compare(log.length, 0, "no paging signals outside the days grid")
        }

        function test_swipeChangesPage() {
            const calendar = createCalendar({
                minimumDate: new Date(2025, 0, 1),
                maximumDate: new Date(2025, 11, 31),
                currentDate: new Date(2025, 5, 15)
            })
            waitForPage(calendar)
            const list = Probe.dayList(calendar)
            mouseDrag(list, list.width * 0.8, list.height / 2, -list.width * 0.6, 0)
            tryCompare(calendar, "currentIndex", 6)
            compare(signalsOnly(), ["nextMonth"])
            compare(calendar.currentDate.getTime(), new Date(2025, 5, 15).getTime())
        }

        function test_boundsChangeKeepsIndex() {
            const calendar = createCalendar({
                minimumDate: new Date(2025, 0, 1),
                maximumDate: new Date(2025, 11, 31),
                currentDate: new Date(2025, 5, 15)
            })
            compare(calendar.currentIndex, 5)
            calendar.minimumDate = new Date(2024, 11, 1)
            compare(calendar.currentIndex, 5)
            compare(Probe.title(calendar).text, pageTitle(4, 2025))
            calendar.maximumDate = new Date(2026, 5, 1)
            compare(calendar.currentIndex, 5)
            waitForPage(calendar)
            compare(Probe.dayList(calendar).currentItem.month, 4)
            compare(log.length, 0)
            calendar.openPage(calendar.currentDate)
            compare(calendar.currentIndex, 6)
            compare(signalsOnly(), ["nextMonth"])

            // A new count while another grid replaces the days grid.
            calendar.maximumDate = new Date(2026, 8, 1)
            mouseClick(Probe.title(calendar))
            wait(50)
            compare(calendar.currentIndex, 6)
        }

        function test_unsetDates() {
            const calendar = createCalendar({})
            compare(calendar.currentDay, 0)
            compare(calendar.currentMonth, 0)
            compare(calendar.currentYear, 0)
            compare(calendar.currentIndex, 0)
            verify(isNaN(calendar.minimumMs))
            verify(isNaN(calendar.maximumMs))
            verify(!calendar.isAvailableMs(0))
            compare(Probe.title(calendar).text, "")
            compare(Probe.dayList(calendar).count, 0)

            calendar.minimumDate = new Date(2025, 0, 1)
            calendar.maximumDate = new Date(2025, 11, 31)
            calendar.currentDate = new Date(2025, 3, 1)
            compare(calendar.currentIndex, 3)
            calendar.currentDate = new Date(NaN)
            compare(calendar.currentIndex, 0)
            compare(calendar.currentDay, 0)
            compare(calendar.currentYear, 0)
        }

        function test_outsidePages() {
            const calendar = createCalendar({
                minimumDate: new Date(2025, 3, 1),
                maximumDate: new Date(2025, 5, 30),
                currentDate: new Date(2025, 0, 10)
            })
            compare(calendar.currentIndex, -3)
            compare(Probe.title(calendar).text, pageTitle(0, 2025))
            mouseClick(Probe.backButton(calendar))
            compare(calendar.currentIndex, -4)
            compare(Probe.title(calendar).text, pageTitle(11, 2024))
            mouseClick(Probe.forwardButton(calendar))
            compare(calendar.currentIndex, -3)
        }

        function test_weekdayRow() {
            const calendar = createCalendar({
                minimumDate: new Date(2025, 0, 1),
                maximumDate: new Date(2025, 11, 31),
                currentDate: new Date(2025, 5, 15)
            })
            const locale = Qt.locale()
            const labels = ItemSearch.findAll(Probe.shownGrid(calendar),
                                         item => item.text !== undefined && item.parent
                                                 && item.parent.shortName !== undefined)
            compare(labels.length, 7)
            for (let i = 0; i < 7; ++i) {
                const day = (locale.firstDayOfWeek + i) % 7
                compare(labels[i].text, UiUtils.capitalize(locale.dayName(day, Locale.ShortFormat)))
            }
            // The first cell of a page is the locale's first day of the week.
            waitForPage(calendar)
            compare(Probe.dayCells(calendar)[0].dayDate.getDay(), locale.firstDayOfWeek)
        }

        function test_gridKeptWhileHidden() {
            const calendar = createCalendar({
                minimumDate: new Date(2020, 0, 1),
                maximumDate: new Date(2025, 11, 31),
                currentDate: new Date(2024, 4, 4)
            })
            mouseClick(Probe.title(calendar))
            calendar.visible = false
            calendar.currentDate = new Date(2021, 1, 1)
            calendar.visible = true
            compare(Probe.grids(calendar).currentGrid, "months")
            compare(Probe.title(calendar).text, "2021")
        }
    }
}
