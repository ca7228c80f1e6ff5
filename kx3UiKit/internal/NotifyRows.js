.pragma library

// Rows of the notification lists: type codes 0 to 3 name the types; anything else has no name.
const typeNames = ["access", "error", "information", "attention"]

function stringByType(type) {
    return Number.isInteger(type) && type >= 0 && type < typeNames.length ? typeNames[type] : undefined
}

// A row as both lists store it; `now` is the moment of adding.
function rowFor(type, message, now) {
    return {
        "type": stringByType(type) ?? "",
        "text": String(message ?? ""),
        "date": now.toLocaleTimeString(Qt.locale(), "hh:mm")
    }
}
