#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Talvik Brevant developers
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and runs the desktop's own
# validators on the menu entries and the metainfo files found there.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
entries=("$prefix"/share/applications/*.desktop)
metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
[ ${#entries[@]} -eq 2 ] && [ ${#metainfo[@]} -eq 2 ] || { echo "FAIL: expected two entries and two metainfo files" >&2; exit 1; }
desktop-file-validate "${entries[@]}"
appstreamcli validate --no-net "${metainfo[@]}"
