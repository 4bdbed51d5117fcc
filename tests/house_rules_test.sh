#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Talvik Brevant developers
# SPDX-License-Identifier: MIT
# The layering of src/: arrows only point down.
#   - shell/ includes nothing above itself: only shell/ headers of the project;
#   - a core file (a header that needs no Qt, a source whose own header needs
#     none and which includes no Qt header itself) includes no window and no
#     header that needs Qt;
#   - only app/ includes the app layer (the launcher and the tool registry);
#   - only the front ends (cli/, web/) include the request layer (api/); the
#     tool table alone (api/tools.hpp) is read by app/ too.
# Prints every offending include and fails if there is one.
set -euo pipefail
src=${1:?usage: house_rules_test.sh SRC_DIR}
cd "$src"

fail=0
report() { echo "$1: $2"; fail=1; }
includes() { sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$1"; }
uses_qt() { grep -Eq '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$1"; }

# Project headers that need Qt, directly or through another project header.
declare -A qt_header=()
changed=1
while [ $changed -eq 1 ]; do
    changed=0
    while IFS= read -r h; do
        [ -n "${qt_header[$h]:-}" ] && continue
        if uses_qt "$h"; then qt_header[$h]=1; changed=1; continue; fi
        for inc in $(includes "$h"); do
            if [ -n "${qt_header[$inc]:-}" ]; then qt_header[$h]=1; changed=1; break; fi
        done
    done < <(find . -name '*.hpp' -printf '%P\n')
done

while IFS= read -r f; do
    for inc in $(includes "$f"); do
        case "$f" in
        shell/*) case "$inc" in shell/* | build_settings.hpp) ;; *) report "$f" "shell includes $inc" ;; esac ;;
        esac
        case "$inc" in
        app/*) case "$f" in app/*) ;; *) report "$f" "includes the app layer ($inc)" ;; esac ;;
        esac
        case "$inc" in
        api/tools.hpp) case "$f" in api/* | cli/* | web/* | app/*) ;; *) report "$f" "includes the tool table ($inc)" ;; esac ;;
        api/*) case "$f" in api/* | cli/* | web/*) ;; *) report "$f" "includes the request layer ($inc)" ;; esac ;;
        esac
        own=${f%.cpp}.hpp
        if ! uses_qt "$f" && [ -z "${qt_header[$f]:-}" ] && [ -z "${qt_header[$own]:-}" ]; then
            case "$inc" in
            *_window.hpp) report "$f" "a core includes the window $inc" ;;
            *) [ -n "${qt_header[$inc]:-}" ] && report "$f" "a core includes $inc, which needs Qt" ;;
            esac
        fi
    done
done < <(find . \( -name '*.cpp' -o -name '*.hpp' \) -printf '%P\n')
exit $fail
