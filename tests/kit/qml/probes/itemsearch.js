.pragma library

// Walks an item tree as a tester looks at the screen: every item, depth first.

function findAll(item, predicate, found) {
    found = found || []
    if (!item)
        return found
    if (predicate(item))
        found.push(item)
    const children = item.children || []
    for (let i = 0; i < children.length; ++i)
        findAll(children[i], predicate, found)
    return found
}

function find(item, predicate) {
    const found = findAll(item, predicate)
    return found.length > 0 ? found[0] : null
}
