#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Talvik Brevant developers
# SPDX-License-Identifier: MIT
# The screenshot tool draws every window: the launcher, About, each window a
# launcher button opens, and Kyrlo.
set -euo pipefail
tool=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$tool" "$out"
for picture in launcher about timer timer-helper usart device-list eusart serin-serout2 pwm ad comparator \
    lcd-character kyrlo kyrlo-european; do
    # A PNG file begins with 0x89 "PNG".
    [ "$(head -c 4 "$out/$picture.png" 2>/dev/null | tail -c 3)" = PNG ] || { echo "FAIL: no $picture.png" >&2; exit 1; }
done
