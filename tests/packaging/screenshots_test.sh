#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Talvik Brevant developers
# SPDX-License-Identifier: MIT
# The screenshot tool draws every window it can reach: the launcher, About,
# Kyrlo and one picture for each wired launcher button.
set -euo pipefail
tool=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$tool" "$out"
for picture in launcher about timer kyrlo; do
    # A PNG file begins with 0x89 "PNG".
    [ "$(head -c 4 "$out/$picture.png" 2>/dev/null | tail -c 3)" = PNG ] || { echo "FAIL: no $picture.png" >&2; exit 1; }
done
