.pragma library
.import "../probes/itemsearch.js" as ItemSearch

// Finds the wheels of a time tumbler panel and their cells.

function byName(item, name) {
    return ItemSearch.find(item, child => child.objectName === name)
}

// "hours", "minutes" or "seconds".
function wheel(panel, name) {
    return byName(panel, "tumbler." + name)
}

function cells(wheelItem) {
    return ItemSearch.findAll(wheelItem, item => item.index !== undefined && item.currentIndex !== undefined
                                      && item.text !== undefined && item !== wheelItem)
}

function cell(wheelItem, index) {
    return cells(wheelItem).find(item => item.index === index) || null
}

// A wheel that stands still on its current cell.
function settled(wheelItem) {
    const current = wheelItem.currentItem
    if (!current || wheelItem.moving)
        return false
    const centre = current.mapToItem(wheelItem, 0, current.height / 2).y
    return Math.abs(centre - wheelItem.height / 2) < 1
}

// Drags a wheel up as a finger does, in strokes that stay on the wheel, until the cell wanted
// stands in the middle. The events carry their delays, so the wheel sees a slow finger that
// rests before it lets go, and nothing flicks. With touch true the finger is a touch point.
function dragUpTo(test, wheelItem, index, touch) {
    const x = wheelItem.width / 2
    for (let stroke = 0; stroke < 10 && wheelItem.currentIndex !== index; ++stroke) {
        let y = wheelItem.height - 10
        let sequence = null
        if (touch) {
            sequence = test.touchEvent(wheelItem)
            sequence.press(0, wheelItem, x, y).commit()
        } else {
            test.mousePress(wheelItem, x, y)
        }
        let beyond = 0
        while (y > 20 && beyond < 3) {
            y -= 4
            if (touch) {
                test.wait(15)
                sequence.move(0, wheelItem, x, y).commit()
            } else {
                test.mouseMove(wheelItem, x, y, 15)
            }
            if (wheelItem.currentIndex === index)
                ++beyond
        }
        if (touch) {
            test.wait(200)
            sequence.release(0, wheelItem, x, y).commit()
        } else {
            test.mouseRelease(wheelItem, x, y, Qt.LeftButton, Qt.NoModifier, 200)
        }
        test.tryVerify(() => settled(wheelItem), 3000)
    }
}
