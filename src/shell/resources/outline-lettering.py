#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Talvik Brevant developers
# SPDX-License-Identifier: MIT
"""Writes a copy of an SVG picture with every <text> replaced by the outlines
of its glyphs, so that it looks the same where its fonts are not installed:

    outline-lettering.py IN.svg OUT.svg

Each <text> (one line, no <tspan>) becomes one <path> with the text's paint
attributes; its font is the file fontconfig picks for the text's family,
weight and style (fc-match), its glyphs are placed by their advances and the
font's pair kerning (GPOS 'kern'), as a shaper places Latin text, and
text-anchor is honoured. Coordinates are rounded to 0.1 px, relative to the
previous point. Needs python3-fonttools and fontconfig.
"""

import re
import subprocess
import sys

from fontTools.pens.basePen import BasePen
from fontTools.ttLib import TTFont

TEXT = re.compile(r"<text\b([^>]*)>([^<]*)</text>")
ATTRIBUTE = re.compile(r'([\w:-]+)="([^"]*)"')
# Attributes that only say where and in which font the text is set.
TEXT_ONLY = {"x", "y", "font-family", "font-weight", "font-style", "font-size", "text-anchor", "xml:space"}

_fonts = {}


def font_for(family, weight, style):
    pattern = f"{family}:weight={'bold' if weight == 'bold' else 'regular'}:slant={'italic' if style == 'italic' else 'roman'}"
    path = subprocess.run(["fc-match", "--format=%{file}", pattern], check=True, capture_output=True, text=True).stdout
    if path not in _fonts:
        _fonts[path] = TTFont(path)
    return _fonts[path]


def kerning(font, left, right):
    """The x advance adjustment of the glyph pair from the font's GPOS kern
    lookups (pair positioning, formats 1 and 2), in font units."""
    if "GPOS" not in font:
        return 0
    table = font["GPOS"].table
    lookups = set()
    for record in table.FeatureList.FeatureRecord:
        if record.FeatureTag == "kern":
            lookups.update(record.Feature.LookupListIndex)
    total = 0
    for index in sorted(lookups):
        lookup = table.LookupList.Lookup[index]
        for subtable in lookup.SubTable:
            if lookup.LookupType == 9:
                subtable = subtable.ExtSubTable
            if subtable.LookupType != 2 or left not in subtable.Coverage.glyphs:
                continue
            value = None
            if subtable.Format == 1:
                pairs = subtable.PairSet[subtable.Coverage.glyphs.index(left)].PairValueRecord
                value = next((pair.Value1 for pair in pairs if pair.SecondGlyph == right), None)
            else:
                first = subtable.ClassDef1.classDefs.get(left, 0)
                second = subtable.ClassDef2.classDefs.get(right, 0)
                value = subtable.Class1Record[first].Class2Record[second].Value1
            if value is not None and getattr(value, "XAdvance", 0):
                total += value.XAdvance
                break
    return total


def number(value):
    text = f"{round(value, 1):.1f}".rstrip("0").rstrip(".")
    text = text.replace("0.", ".", 1) if text.startswith(("0.", "-0.")) else text
    return "0" if text in ("-0", "") else text


class RelativePathPen(BasePen):
    """Draws into SVG path data, every point first mapped to user space and
    rounded, then written relative to the previous rounded point (so the
    rounding does not add up)."""

    def __init__(self, glyph_set, place):
        super().__init__(glyph_set)
        self.place = place
        self.data = []
        self.last = (0, 0)
        self.start = (0, 0)

    def _point(self, point):
        x, y = self.place(point)
        return round(x * 10), round(y * 10)

    def _write(self, command, *points):
        # Every point of one command is relative to where the command starts.
        targets = [self._point(point) for point in points]
        parts = [(x - self.last[0], y - self.last[1]) for x, y in targets]
        self.last = targets[-1]
        if command == "l" and parts[0][1] == 0:
            self._emit("h", parts[0][0])
        elif command == "l" and parts[0][0] == 0:
            self._emit("v", parts[0][1])
        else:
            self._emit(command, *(c for part in parts for c in part))

    def _emit(self, command, *tenths):
        text = command
        previous = None
        for value in tenths:
            word = number(value / 10)
            # A separator only where the two numbers would otherwise run
            # together: none before a minus, none before ".5" after "1.2".
            if previous is not None and not word.startswith("-") and not (word.startswith(".") and "." in previous):
                text += " "
            text += word
            previous = word
        self.data.append(text)

    def _moveTo(self, point):
        self._write("m", point)
        self.start = self.last

    def _lineTo(self, point):
        self._write("l", point)

    def _qCurveToOne(self, control, point):
        self._write("q", control, point)

    def _curveToOne(self, control1, control2, point):
        self._write("c", control1, control2, point)

    def _closePath(self):
        self.data.append("z")
        self.last = self.start


def outline(attributes, content):
    preserve = attributes.get("xml:space") == "preserve"
    text = content if preserve else " ".join(content.split())
    font = font_for(attributes["font-family"], attributes.get("font-weight", "normal"), attributes.get("font-style", "normal"))
    scale = float(attributes["font-size"]) / font["head"].unitsPerEm
    cmap = font.getBestCmap()
    metrics = font["hmtx"].metrics
    glyphs = [cmap[ord(character)] for character in text]
    offsets = []
    advance = 0
    for index, glyph in enumerate(glyphs):
        if index > 0:
            advance += kerning(font, glyphs[index - 1], glyph)
        offsets.append(advance)
        advance += metrics[glyph][0]
    x = float(attributes.get("x", 0))
    y = float(attributes.get("y", 0))
    anchor = attributes.get("text-anchor", "start")
    x -= {"start": 0, "middle": advance * scale / 2, "end": advance * scale}[anchor]
    glyph_set = font.getGlyphSet()
    pen = None
    for glyph, offset in zip(glyphs, offsets):
        def place(point, offset=offset):
            return x + (offset + point[0]) * scale, y - point[1] * scale

        if pen is None:
            pen = RelativePathPen(glyph_set, place)
        pen.place = place
        glyph_set[glyph].draw(pen)
    return "".join(pen.data)


def replace(match):
    attributes = dict(ATTRIBUTE.findall(match.group(1)))
    kept = " ".join(f'{name}="{value}"' for name, value in ATTRIBUTE.findall(match.group(1)) if name not in TEXT_ONLY)
    return f'<path {kept} d="{outline(attributes, match.group(2))}"/>'


def main():
    source, target = sys.argv[1:3]
    with open(source, encoding="utf-8") as stream:
        picture = stream.read()
    picture, count = TEXT.subn(replace, picture)
    note = f"<!-- Written from {source.rsplit('/', 1)[-1]} by outline-lettering.py, its lettering as outlines: edit that one. -->\n"
    picture = picture.replace("<svg", note + "<svg", 1)
    if count == 0 or "<text" in picture:
        sys.exit(f"{source}: no <text> outlined, or one left that this cannot outline")
    with open(target, "w", encoding="utf-8") as stream:
        stream.write(picture)


if __name__ == "__main__":
    main()
