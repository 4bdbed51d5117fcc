#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Talvik Brevant developers
# SPDX-License-Identifier: MIT
# The screenshot tool draws every window: the launcher, About, each window a
# launcher button opens, and Kyrlo; with --lang, in that language.
set -euo pipefail
tool=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$tool" "$out"
for picture in launcher help about timer timer-helper usart device-list eusart serin-serout2 pwm ad comparator \
    lcd-character baud-table baud-table-crystals period-timer kyrlo kyrlo-european; do
    # A PNG file begins with 0x89 "PNG".
    [ "$(head -c 4 "$out/$picture.png" 2>/dev/null | tail -c 3)" = PNG ] || { echo "FAIL: no $picture.png" >&2; exit 1; }
done
"$tool" --lang ru "$out"
for picture in launcher-ru timer-ru kyrlo-ru; do
    [ "$(head -c 4 "$out/$picture.png" 2>/dev/null | tail -c 3)" = PNG ] || { echo "FAIL: no $picture.png" >&2; exit 1; }
done
