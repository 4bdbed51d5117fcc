#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Talvik Brevant developers
# SPDX-License-Identifier: MIT
# Builds the .deb with cpack, unpacks it as dpkg would install it, and checks
# that the menu finds both programs: each entry's Exec and Icon resolve inside
# the package, each metainfo launches its entry, and the package depends on
# the Qt 6 run-time only.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb in $work/out"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = brevant ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = 1.3.1 ] || fail "version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
IFS=',' read -ra wanted <<<"$depends"
for dep in "${wanted[@]}"; do
    name=$(echo "$dep" | awk '{print $1}')
    case "$name" in
        libqt6core6 | libqt6gui6 | libqt6widgets6 | qt6-qpa-plugins) ;;
        *) fail "dependency $name is not a Qt 6 run-time package (Depends: $depends)" ;;
    esac
done
for lib in libqt6widgets6 qt6-qpa-plugins; do
    grep -q "$lib" <<<"$depends" || fail "no dependency on $lib (Depends: $depends)"
done

root=$work/root
dpkg -x "$deb" "$root"
share=$root/usr/share
for app in brevant kyrlo; do
    id=org.talvik.${app^}
    exe=$root/usr/bin/$app
    [ -x "$exe" ] || fail "usr/bin/$app missing or not executable"
    # Everything the program loads is Qt or the C/C++ run-time it brings along.
    while read -r needed; do
        case "$needed" in
            libQt6Core.so.* | libQt6Gui.so.* | libQt6Widgets.so.* | libstdc++.so.* | libgcc_s.so.* | libm.so.* | libc.so.*) ;;
            *) fail "$app needs $needed, which no dependency provides" ;;
        esac
    done < <(readelf -d "$exe" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')

    desktop=$share/applications/$id.desktop
    [ -f "$desktop" ] || fail "usr/share/applications/$id.desktop missing"
    [ "$(sed -n 's/^Exec=//p' "$desktop")" = "$app" ] || fail "$id.desktop does not start $app"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "icon $icon not in hicolor/scalable/apps"
    grep -q '^Categories=Development;Electronics;$' "$desktop" || fail "$id.desktop categories"

    metainfo=$share/metainfo/$id.metainfo.xml
    [ -f "$metainfo" ] || fail "usr/share/metainfo/$id.metainfo.xml missing"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "$id metainfo launchable"
    grep -q '<release version="1.3.1"' "$metainfo" || fail "$id metainfo release"
done
[ -f "$share/doc/brevant/copyright" ] || fail "usr/share/doc/brevant/copyright missing"
echo "package layout ok: $(basename "$deb")"
