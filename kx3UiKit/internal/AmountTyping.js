.pragma library

// The amount text after typing `key`: unchanged while the result would break `pattern`; a lone
// zero always carries the separator.
function typed(cash, key, pattern) {
    const candidate = cash + String(key)
    if (!pattern.test(candidate))
        return cash
    return candidate === "0" ? "0," : candidate
}
