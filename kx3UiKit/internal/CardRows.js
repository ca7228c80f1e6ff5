.pragma library

// Detail rows as a JS array: hosts hand a JS list, or a list role of a ListModel, which QML
// turns into a nested model. Anything else gives no rows.
function rows(info) {
    if (!info || typeof info === "string")
        return []
    if (Array.isArray(info))
        return info
    if (typeof info.count === "number" && typeof info.get === "function") {
        const result = []
        for (let i = 0; i < info.count; ++i)
            result.push(info.get(i))
        return result
    }
    if (typeof info.length === "number")
        return Array.prototype.slice.call(info)
    return []
}
