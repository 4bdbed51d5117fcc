#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Talvik Brevant developers
# SPDX-License-Identifier: MIT
# Builds the .deb with cpack, unpacks it as dpkg would install it, and checks
# that the menu finds both programs: each entry's Exec and Icon resolve inside
# the package, each metainfo launches its entry, every library a program
# loads comes from a declared dependency, and the Debian copyright and
# changelog are where dpkg and lintian look, and brevant-calc's manual page and
# bash completion are there.
source "$(dirname "$0")/build_deb.sh" "$1"

[ "$(dpkg-deb -f "$deb" Package)" = brevant ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = 1.3.1-1 ] || fail "version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'qt6-qpa-plugins' <<<"$depends" || fail "no dependency on the platform plugins (Depends: $depends)"

root=$work/root
dpkg -x "$deb" "$root"
share=$root/usr/share
# The package each library a program loads comes from is a dependency (as
# dpkg-shlibdeps found it), the C library included.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
provider() {
    local dir
    for dir in /lib/$multiarch /usr/lib/$multiarch; do
        dpkg -S "$dir/$1" 2>/dev/null | sed -n '1s/:.*//p' || true
    done | sed -n 1p
}
for exe in brevant kyrlo brevant-calc; do
    [ -x "$root/usr/bin/$exe" ] || fail "usr/bin/$exe missing or not executable"
    while read -r needed; do
        package=$(provider "$needed")
        [ -n "$package" ] || fail "$exe needs $needed, which no installed package provides"
        sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends" | grep -xF "$package" >/dev/null || fail "$exe needs $needed from $package, not a dependency (Depends: $depends)"
    done < <(readelf -d "$root/usr/bin/$exe" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
done

for app in brevant kyrlo; do
    id=org.talvik.${app^}
    desktop=$share/applications/$id.desktop
    [ -f "$desktop" ] || fail "usr/share/applications/$id.desktop missing"
    # Brevant also takes the character-set files it is opened with (%F).
    exec_line=$(sed -n 's/^Exec=//p' "$desktop")
    [ "${exec_line% %F}" = "$app" ] || fail "$id.desktop does not start $app"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "icon $icon not in hicolor/scalable/apps"
    grep -q '^Categories=Development;Electronics;$' "$desktop" || fail "$id.desktop categories"

    metainfo=$share/metainfo/$id.metainfo.xml
    [ -f "$metainfo" ] || fail "usr/share/metainfo/$id.metainfo.xml missing"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "$id metainfo launchable"
    grep -q '<release version="1.3.1"' "$metainfo" || fail "$id metainfo release"
done
doc=$share/doc/brevant
head -1 "$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
    || fail "usr/share/doc/brevant/copyright is not in the machine-readable format"
gzip -t "$doc/changelog.Debian.gz" || fail "changelog.Debian.gz is no gzip file"
[ "$(zcat "$doc/changelog.Debian.gz" | dpkg-parsechangelog -l - -S Version)" = 1.3.1-1 ] \
    || fail "the changelog's latest entry is not 1.3.1-1"
# brevant-calc's manual page reads as one, and bash finds its completion.
manual=$share/man/man1/brevant-calc.1.gz
[ -f "$manual" ] || fail "usr/share/man/man1/brevant-calc.1.gz missing"
MANWIDTH=80 man -l "$manual" 2>&1 | grep -q 'brevant-calc  *-  *PIC microcontroller calculators' \
    || fail "man -l does not render brevant-calc.1"
completion=$share/bash-completion/completions/brevant-calc
bash -n "$completion" || fail "the bash completion is no bash script"
(source "$completion" && complete -p brevant-calc >/dev/null) || fail "the completion registers nothing for brevant-calc"
echo "package layout ok: $(basename "$deb")"
