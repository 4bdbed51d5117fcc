#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Talvik Brevant developers
# SPDX-License-Identifier: MIT
# Builds the .deb with cpack and runs lintian on it: no error may remain, and
# every warning left must be one the README's build notes explain.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
deb=$(echo "$work"/out/*.deb)
# lintian refuses to run as root unless told it may.
lintian --allow-root --no-cfg --display-info "$deb" >"$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
grep -q '^E: ' "$work/lintian.log" && fail "lintian reports errors"
# Warnings the README explains; any other is new and needs a fix or a note.
explained='^W: brevant: (no-manual-page|initial-upload-closes-no-bugs) '
unexplained=$(grep '^W: ' "$work/lintian.log" | grep -Ev "$explained" || true)
[ -z "$unexplained" ] || fail "warnings the README does not explain: $unexplained"
echo "lintian: no errors"
