#!/usr/bin/env python3
"""Builds the UI kit's font, icons and flags from the npm packages in node_modules.

  build_assets.py <source dir> <node_modules dir> <output dir>

Writes, under the output dir:
  fonts/Onest/Onest.ttf   the variable Onest font (weights 100-900), Latin and Cyrillic merged
  fonts/Onest/Onest-<weight>.ttf  static cuts of its other named instances (Qt 6.4 registers only
                          the default instance of a variable application font)
  icons/<name>.svg        the pictures listed in icons.csv, drawn in the colour their name ends with
  icons/flags/<code>.svg  the flags listed in flags.txt
"""
import csv
import re
import sys
from pathlib import Path

from fontTools.ttLib import TTFont
from fontTools.varLib import instancer

FONT_SUBSETS = ["latin", "latin-ext", "cyrillic", "cyrillic-ext"]

COLOURS = {
    "white": "#FFFFFF",
    "gray": "#9DA4AE",
    "grey": "#9DA4AE",
    "black": "#404040",
    "blue": "#009CF3",
    "green": "#64CC64",
    "orange": "#F36E0E",
    "red": "#EC4D74",
}

# flag-icons files some territories under their parent's code.
FLAG_FILES = {"ac": "sh-ac", "ta": "sh-ta"}


def read_icons(source):
    with open(source / "icons.csv", newline="") as f:
        rows = [row for row in csv.reader(f) if row and not row[0].startswith("#")]
    return [(name, picture, int(size)) for name, picture, size in rows]


def read_flags(source):
    return (source / "flags.txt").read_text().split()


def build_font(node_modules, out):
    """Merges fontsource's per-script subsets of the variable font back into one file."""
    files = node_modules / "@fontsource-variable" / "onest" / "files"
    fonts = [TTFont(files / f"onest-{subset}-wght-normal.woff2") for subset in FONT_SUBSETS]
    base = fonts[0]
    order = list(base.getGlyphOrder())
    known = set(order)
    for font in fonts[1:]:
        cmap = font.getBestCmap()
        for name in font.getGlyphOrder():
            if name in known:
                continue
            known.add(name)
            order.append(name)
            base["glyf"].glyphs[name] = font["glyf"][name]
            base["hmtx"].metrics[name] = font["hmtx"].metrics[name]
            if name in font["gvar"].variations:
                base["gvar"].variations[name] = font["gvar"].variations[name]
        for table in base["cmap"].tables:
            if not table.isUnicode():
                continue
            limit = 0xFFFF if table.format == 4 else 0x10FFFF
            for code, name in cmap.items():
                if code <= limit:
                    table.cmap.setdefault(code, name)
    base.setGlyphOrder(order)
    base["glyf"].glyphOrder = order
    # The advance-width variations index glyphs of the first subset only; without the
    # table, renderers take advance variations from the outlines' phantom points.
    del base["HVAR"]
    base.flavor = None
    out.parent.mkdir(parents=True, exist_ok=True)
    base.save(out)


def build_font_cuts(variable):
    """Cuts every named instance but the default one out of the variable font as a static font."""
    font = TTFont(variable)
    default = next(axis.defaultValue for axis in font["fvar"].axes if axis.axisTag == "wght")
    weights = [instance.coordinates["wght"] for instance in font["fvar"].instances]
    for weight in weights:
        if weight == default:
            continue
        cut = instancer.instantiateVariableFont(TTFont(variable), {"wght": weight}, updateFontNames=True)
        cut.save(variable.with_name(f"{variable.stem}-{int(weight)}.ttf"))


def recolour(svg, colour, size):
    svg = svg.replace("currentColor", colour)
    svg = re.sub(r'\swidth="\d+"', f' width="{size}"', svg, count=1)
    return re.sub(r'\sheight="\d+"', f' height="{size}"', svg, count=1)


def build_icons(source, node_modules, out):
    out.mkdir(parents=True, exist_ok=True)
    tabler = node_modules / "@tabler" / "icons" / "icons"
    for name, picture, size in read_icons(source):
        if picture.startswith("own/"):
            svg = (source / picture).read_text()
        else:
            colour = COLOURS[name.rsplit("-", 1)[1]]
            svg = recolour((tabler / f"{picture}.svg").read_text(), colour, size)
        (out / f"{name}.svg").write_text(svg)


def build_flags(source, node_modules, out):
    out.mkdir(parents=True, exist_ok=True)
    flags = node_modules / "flag-icons" / "flags" / "4x3"
    for code in read_flags(source):
        svg = (flags / f"{FLAG_FILES.get(code, code)}.svg").read_text()
        (out / f"{code}.svg").write_text(svg)


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__)
    source, node_modules, out = (Path(arg) for arg in argv[1:])
    font = out / "fonts" / "Onest" / "Onest.ttf"
    build_font(node_modules, font)
    build_font_cuts(font)
    build_icons(source, node_modules, out / "icons")
    build_flags(source, node_modules, out / "icons" / "flags")


if __name__ == "__main__":
    main(sys.argv)
