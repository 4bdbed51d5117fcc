#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Talvik Brevant developers
# SPDX-License-Identifier: MIT
# Draws the launcher's splash from splash.svg at its size and at twice its
# size (splash@2x.png, which Qt picks on a screen scaled by 2 or more), and
# splash-outlined.svg, its lettering as glyph outlines, which the browser
# build shows (a reader's browser may lack the fonts). Run it after changing
# splash.svg; needs rsvg-convert (librsvg2-bin), python3-fonttools, fontconfig
# and the DejaVu fonts (fonts-dejavu-core).
set -euo pipefail
cd "$(dirname "$0")"
rsvg-convert -w 313 -h 241 splash.svg -o splash.png
rsvg-convert -w 626 -h 482 splash.svg -o splash@2x.png
./outline-lettering.py splash.svg splash-outlined.svg
