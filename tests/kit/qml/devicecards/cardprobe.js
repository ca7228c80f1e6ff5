.pragma library
.import "../probes/itemsearch.js" as ItemSearch

// Finds items of a card by what they show, as a tester looks at the screen.

function isButton(item) {
    return item.afterTextItem !== undefined && item.text !== undefined
}

function isBadge(item) {
    return item.typeStyle !== undefined && item.sizeStyle !== undefined
}

function isDetailRow(item) {
    return item.valueColor !== undefined && item.shown !== undefined && item.key !== undefined
}

function byX(root) {
    return (a, b) => a.mapToItem(root, 0, 0).x - b.mapToItem(root, 0, 0).x
}

// Shown text buttons, left to right.
function buttons(root) {
    return ItemSearch.findAll(root, item => isButton(item) && item.visible).sort(byX(root))
}

function button(root, text) {
    return ItemSearch.findAll(root, item => isButton(item) && item.visible && item.text === text)[0] || null
}

function badges(root) {
    return ItemSearch.findAll(root, item => isBadge(item) && item.visible).sort(byX(root))
}

function badge(root, text) {
    return ItemSearch.findAll(root, item => isBadge(item) && item.visible && item.text === text)[0] || null
}

// Shown detail rows as [key, value] pairs, top to bottom.
function rows(root) {
    return ItemSearch.findAll(root, item => isDetailRow(item) && item.visible)
        .sort((a, b) => a.mapToItem(root, 0, 0).y - b.mapToItem(root, 0, 0).y)
}

function rowPairs(root) {
    return rows(root).map(row => [row.key, row.value])
}

function row(root, key) {
    return rows(root).filter(item => item.key === key)[0] || null
}

// Visible text items (Text and Label) showing exactly this text.
function labels(root, text) {
    return ItemSearch.findAll(root, item => item.visible && item.textFormat !== undefined && item.text === text
                                 && item.font !== undefined && item.lineCount !== undefined)
}

// The picture items whose source ends with the given file name.
function images(root, fileName) {
    return ItemSearch.findAll(root, item => item.source !== undefined && item.sourceSize !== undefined
                                 && String(item.source).endsWith(fileName))
}

// Follows a fold that has just been started by a click, tick by tick: the chevron (150 ms) and the
// height (250 ms) start together, so at every tick the chevron's share of its turn is 5/3 of the
// height's share until it has turned. Compares shares, not wall-clock time, which a loaded machine
// stretches. Returns the number of ticks seen mid-way.
function followFold(testCase, card, chevron, toHeight, toRotation) {
    const fromHeight = card.height
    const fromRotation = chevron.rotation
    testCase.verify(fromHeight !== toHeight, "the fold has not advanced before the first tick")
    let ticks = 0
    for (let i = 0; i < 400 && (card.height !== toHeight || chevron.rotation !== toRotation); ++i) {
        testCase.wait(5)
        const heightShare = (card.height - fromHeight) / (toHeight - fromHeight)
        const turnShare = (chevron.rotation - fromRotation) / (toRotation - fromRotation)
        if (heightShare > 0 && heightShare < 1) {
            ++ticks
            testCase.verify(Math.abs(turnShare - Math.min(1, heightShare * 5 / 3)) < 0.05,
                            "chevron " + turnShare + " against height " + heightShare)
        }
    }
    testCase.compare(card.height, toHeight)
    testCase.compare(chevron.rotation, toRotation)
    testCase.verify(ticks > 0, "the height animated")
    return ticks
}
