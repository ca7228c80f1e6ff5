.pragma library

// SVG pictures of the kit's drawn shapes, for an Image to draw once and share through its
// cache. Lengths are pixels; the picture of a width-by-height item is that size.

// An unset colour paints black, as a 2D context's default style does.
function _paint(attribute, colour) {
    if (!colour.valid)
        return attribute + '="black"'
    const rgb = [colour.r, colour.g, colour.b].map(channel => Math.round(channel * 255))
    return attribute + '="rgb(' + rgb.join(",") + ')" ' + attribute + '-opacity="' + colour.a + '"'
}

function _picture(width, height, body) {
    if (!(width > 0 && height > 0))
        return ""
    const svg = '<svg xmlns="http://www.w3.org/2000/svg" width="' + Math.ceil(width) + '" height="'
              + Math.ceil(height) + '" viewBox="0 0 ' + width + " " + height + '">' + body + "</svg>"
    return "data:image/svg+xml;utf8," + encodeURIComponent(svg)
}

// A filled outline with one radius per corner, anticlockwise from the top left corner, and a
// border of `borderWidth` centred on the outline when above 0.
function roundedRectangle(width, height, radii, colour, borderWidth, borderColour) {
    const corner = (r, x, y) => " A " + r + " " + r + " 0 0 0 " + x + " " + y
    const outline = "M " + radii.topLeft + " 0" + corner(radii.topLeft, 0, radii.topLeft)
                  + " L 0 " + (height - radii.bottomLeft) + corner(radii.bottomLeft, radii.bottomLeft, height)
                  + " L " + (width - radii.bottomRight) + " " + height
                  + corner(radii.bottomRight, width, height - radii.bottomRight)
                  + " L " + width + " " + radii.topRight + corner(radii.topRight, width - radii.topRight, 0)
                  + " Z"
    const border = borderWidth > 0 ? _paint("stroke", borderColour) + ' stroke-width="' + borderWidth + '"'
                                   : 'stroke="none"'
    return _picture(width, height, '<path d="' + outline + '" ' + _paint("fill", colour) + " " + border + "/>")
}

// An open arc about the centre, clockwise from three o'clock through `sweep` radians, with
// square caps.
function arc(width, height, radius, lineWidth, sweep, colour) {
    const cx = width / 2
    const cy = height / 2
    const path = "M " + (cx + radius) + " " + cy + " A " + radius + " " + radius + " 0 "
               + (sweep > Math.PI ? 1 : 0) + " 1 " + (cx + radius * Math.cos(sweep)) + " "
               + (cy + radius * Math.sin(sweep))
    return _picture(width, height, '<path d="' + path + '" fill="none" ' + _paint("stroke", colour)
                    + ' stroke-width="' + lineWidth + '" stroke-linecap="square"/>')
}
