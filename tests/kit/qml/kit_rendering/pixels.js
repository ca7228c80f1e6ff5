.pragma library

// Colour helpers for grabbed images: channels 0-255, tolerance per channel.
function channels(c) {
    return [Math.round(c.r * 255), Math.round(c.g * 255), Math.round(c.b * 255), Math.round(c.a * 255)]
}

function near(actual, expected, tolerance) {
    const a = channels(actual)
    const e = channels(Qt.color(expected))
    for (let i = 0; i < 3; ++i) {
        if (Math.abs(a[i] - e[i]) > tolerance)
            return false
    }
    return true
}

function describe(c) {
    return "rgb(" + channels(c).slice(0, 3).join(", ") + ")"
}

// Darkness summed over the image, as a measure of how much ink a text leaves.
function ink(image) {
    let sum = 0
    for (let y = 0; y < image.height; ++y) {
        for (let x = 0; x < image.width; ++x) {
            const c = image.pixel(x, y)
            sum += 3 - c.r - c.g - c.b
        }
    }
    return sum
}
