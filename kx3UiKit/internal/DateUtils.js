.pragma library

// Date helpers of the kit's calendars and date fields. Dates are read and built in local time;
// months count from 0. A date is never changed in place: a date property does not see its
// value's setters, so every change is a copy that the caller assigns.

function isValid(date) {
    return date instanceof Date && !isNaN(date.getTime())
}

function copy(date) {
    return new Date(date.getTime())
}

// Milliseconds since the epoch; NaN for an unset date.
function msOf(date) {
    return isValid(date) ? date.getTime() : NaN
}

// True when ms lies strictly between the two bounds; never while a bound is NaN.
function isBetweenMs(ms, minimumMs, maximumMs) {
    return ms > minimumMs && ms < maximumMs
}

function dayOf(date) {
    return isValid(date) ? date.getDate() : 0
}

function monthOf(date) {
    return isValid(date) ? date.getMonth() : 0
}

function yearOf(date) {
    return isValid(date) ? date.getFullYear() : 0
}

// Same day and time of day in another month; a day the month lacks runs into the next one.
function withMonth(date, month) {
    const result = copy(date)
    result.setMonth(month)
    return result
}

function withYear(date, year) {
    const result = copy(date)
    result.setFullYear(year)
    return result
}

// Local midnight of a calendar day.
function dayStart(year, month, day) {
    return new Date(year, month, day)
}

// Months from the month of first to the month of date; 0 when either is unset.
function monthIndex(first, date) {
    if (!isValid(first) || !isValid(date))
        return 0
    return (date.getFullYear() - first.getFullYear()) * 12 + date.getMonth() - first.getMonth()
}

// Months from the month of first to the month of last, both included.
function monthCount(first, last) {
    if (!isValid(first) || !isValid(last))
        return 0
    return Math.max(0, monthIndex(first, last) + 1)
}

// Month (0-11) and year of the page index months after the month of first.
function monthAt(first, index) {
    if (!isValid(first))
        return -1
    const months = first.getMonth() + index
    return ((months % 12) + 12) % 12
}

function yearAt(first, index) {
    if (!isValid(first))
        return -1
    return first.getFullYear() + Math.floor((first.getMonth() + index) / 12)
}

function twoDigits(number) {
    return number < 10 ? "0" + number : String(number)
}

// "hh:mm:ss", or "hh:mm" without seconds.
function formatTime(date, withSeconds) {
    let text = twoDigits(date.getHours()) + ":" + twoDigits(date.getMinutes())
    if (withSeconds)
        text += ":" + twoDigits(date.getSeconds())
    return text
}

// "dd.MM.yyyy", with " hh:mm" or " hh:mm:ss" in time mode; empty for an unset date.
function formatDate(date, withTime, withSeconds) {
    if (!isValid(date))
        return ""
    let text = twoDigits(date.getDate()) + "." + twoDigits(date.getMonth() + 1) + "."
    const year = String(date.getFullYear())
    text += "0000".substring(year.length) + year
    if (withTime)
        text += " " + formatTime(date, withSeconds)
    return text
}

// Input mask of a date field, matching formatDate.
function dateMask(withTime, withSeconds) {
    if (!withTime)
        return "99.99.9999;_"
    return withSeconds ? "99.99.9999 99:99:99;_" : "99.99.9999 99:99;_"
}

// The pieces of a masked date text ("dd.MM.yyyy[ hh:mm[:ss]]" with untyped positions left out).
// Numbers that are missing are NaN; timeValid tells whether the time part is acceptable.
function parseDateText(text, withTime, withSeconds) {
    const parts = String(text).split(" ")
    const datePieces = parts[0].split(".")
    const result = {
        "day": parseInt(datePieces[0], 10),
        "month": parseInt(datePieces[1], 10),
        "year": parseInt(datePieces[2], 10),
        "yearText": datePieces.length > 2 ? datePieces[2] : "",
        "hours": 0,
        "minutes": 0,
        "seconds": 0,
        "timeValid": true
    }
    if (withTime) {
        const timePieces = (parts.length > 1 ? parts[1] : "").split(":")
        result.hours = parseInt(timePieces[0], 10)
        result.minutes = parseInt(timePieces[1], 10)
        result.seconds = withSeconds ? parseInt(timePieces[2], 10) : 0
        result.timeValid = isTime(result.hours, result.minutes, result.seconds)
    }
    return result
}

// The date a masked date text names, or null when it names none. The candidate day at local
// midnight ("day", to check against the bounds) and the value with its time of day ("value")
// follow the ECMAScript Date rules: a year 0-99 is 1900 plus it, a day past its month's end
// runs into the next month. Strict reading also wants every digit typed ("complete", the
// mask's acceptableInput) and a four-digit year from 1900 on.
function readDateText(text, withTime, withSeconds, strict, complete) {
    if (strict && !complete)
        return null
    const typed = parseDateText(text, withTime, withSeconds)
    if (strict && (isNaN(typed.day) || isNaN(typed.month) || isNaN(typed.year)
                   || typed.yearText.length !== 4 || typed.year < 1900))
        return null
    if (!(typed.day >= 1 && typed.day <= 31) || !(typed.month >= 1 && typed.month <= 12) || !typed.timeValid)
        return null
    return {
        "day": new Date(typed.year, typed.month - 1, typed.day),
        "value": new Date(typed.year, typed.month - 1, typed.day, typed.hours, typed.minutes, typed.seconds, 0)
    }
}

function isTime(hours, minutes, seconds) {
    return !isNaN(hours) && !isNaN(minutes) && !isNaN(seconds)
            && hours >= 0 && hours <= 23 && minutes >= 0 && minutes <= 59
            && seconds >= 0 && seconds <= 59
}

// Hours, minutes and seconds of a masked "hh:mm:ss" text; null when it is no time of day.
function parseTimeText(text) {
    const pieces = String(text).split(":")
    const hours = parseInt(pieces[0], 10)
    const minutes = parseInt(pieces[1], 10)
    const seconds = parseInt(pieces[2], 10)
    if (!isTime(hours, minutes, seconds))
        return null
    return { "hours": hours, "minutes": minutes, "seconds": seconds }
}

// The same calendar day at another time of day, milliseconds 0.
function atTime(date, hours, minutes, seconds) {
    return new Date(date.getFullYear(), date.getMonth(), date.getDate(), hours, minutes, seconds, 0)
}
