#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Talvik Brevant developers
# SPDX-License-Identifier: MIT
# Builds the .deb with cpack and runs lintian on it: no error may remain, and
# every warning left must be one the README's build notes explain.
source "$(dirname "$0")/build_deb.sh" "$1"
# lintian refuses to run as root unless told it may.
lintian --allow-root --no-cfg --display-info "$deb" >"$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
grep -q '^E: ' "$work/lintian.log" && fail "lintian reports errors"
# Warnings the README explains; any other is new and needs a fix or a note.
explained='^W: brevant: (no-manual-page|initial-upload-closes-no-bugs) '
unexplained=$(grep '^W: ' "$work/lintian.log" | grep -Ev "$explained" || true)
[ -z "$unexplained" ] || fail "warnings the README does not explain: $unexplained"
echo "lintian: no errors"
