pragma Singleton
import QtQml

QtObject {
    readonly property int fractionalCount: 2

    // Minor units to text: optional minus, whole units grouped by three with a space, a comma
    // and two minor digits (123456 -> "1 234,56"). A value that is no finite number counts as 0,
    // a fractional one is rounded to whole minor units.
    function formatMoney(money) {
        let value = Number(money)
        if (!isFinite(value))
            value = 0
        const isNegative = value < 0
        const magnitude = Math.round(isNegative ? -value : value)
        const divisor = Math.pow(10, fractionalCount)
        const fractional = magnitude % divisor
        let fractionalText = String(fractional)
        while (fractionalText.length < fractionalCount)
            fractionalText = "0" + fractionalText
        const decimal = (magnitude - fractional) / divisor
        const digits = String(decimal)
        let grouped = ""
        for (let i = 0; i < digits.length; ++i) {
            if (i > 0 && (digits.length - i) % 3 === 0)
                grouped += " "
            grouped += digits[i]
        }
        return (isNegative && magnitude > 0 ? "-" : "") + grouped + "," + fractionalText
    }
}
