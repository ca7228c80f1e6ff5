.pragma library
.import "../probes/itemsearch.js" as ItemSearch

// Finds the parts of a calendar that a user sees and clicks.

// The grid holder and the grid it shows.
function grids(calendar) {
    return ItemSearch.find(calendar, item => item.currentGrid !== undefined && item.sourceComponent !== undefined)
}

function shownGrid(calendar) {
    return grids(calendar).item
}

function byName(calendar, name) {
    return ItemSearch.find(shownGrid(calendar), item => item.objectName === name)
}

function title(calendar) {
    return byName(calendar, "calendar.title")
}

function backButton(calendar) {
    return byName(calendar, "calendar.back_button")
}

function forwardButton(calendar) {
    return byName(calendar, "calendar.forward_button")
}

function dayList(calendar) {
    return byName(calendar, "calendar.day_list")
}

function yearList(calendar) {
    return byName(calendar, "calendar.year_list")
}

// The day cells of the page shown.
function dayCells(calendar) {
    const list = dayList(calendar)
    return list && list.currentItem ? ItemSearch.findAll(list.currentItem, item => item.dayDate !== undefined) : []
}

function dayCell(calendar, year, month, day) {
    return dayCells(calendar).find(cell => cell.dayDate.getFullYear() === year
                                           && cell.dayDate.getMonth() === month
                                           && cell.dayDate.getDate() === day) || null
}

// The labels of the months or years grid, found by their text.
function cellWithText(calendar, text) {
    const grid = shownGrid(calendar)
    const list = yearList(calendar)
    const root = list && list.currentItem ? list.currentItem : grid
    return ItemSearch.find(root, item => item.text === String(text) && item.isCurrent !== undefined)
}

// True once a list stands still on its current page.
function settled(list) {
    return list && list.currentItem && Math.abs(list.currentItem.x - list.contentX) < 0.5
            && !list.moving
}

// The index of the month page in the middle of the day list's view; -1 where no page is.
function pageInView(list) {
    return list.indexAt(list.contentX + list.width / 2, list.contentY + list.height / 2)
}

// Runs open() and gives the month page the day list shows in the first frame drawn while the
// popup is visible: what the user sees first, not what the list settles on later.
function pageInFirstFrame(testCase, window, popup, list, open) {
    let page = null
    const record = () => {
        if (page === null && popup.visible)
            page = pageInView(list)
    }
    window.afterSynchronizing.connect(record)
    open()
    testCase.tryVerify(() => page !== null, 2000, "no frame drawn with the popup visible")
    window.afterSynchronizing.disconnect(record)
    return page
}
