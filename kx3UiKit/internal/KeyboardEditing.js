.pragma library

// Editing of the text object that the on-screen keyboard and digit pad type into.

function isHighSurrogate(code) {
    return code >= 0xD800 && code <= 0xDBFF
}

function isLowSurrogate(code) {
    return code >= 0xDC00 && code <= 0xDFFF
}

// Removes the character before position from target's text, a surrogate pair as one, and
// puts the cursor where that character began. Does nothing at position 0 or without a target.
function removeBefore(target, position) {
    if (!target)
        return
    const text = target.text
    const end = Math.min(position, text.length)
    if (end <= 0)
        return
    let from = end - 1
    let to = end
    if (from > 0 && isLowSurrogate(text.charCodeAt(from)) && isHighSurrogate(text.charCodeAt(from - 1)))
        --from
    else if (isHighSurrogate(text.charCodeAt(from)) && isLowSurrogate(text.charCodeAt(to)))
        ++to
    target.text = text.slice(0, from) + text.slice(to)
    target.cursorPosition = from
}
