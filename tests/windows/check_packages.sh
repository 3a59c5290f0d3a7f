#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Makes the Windows installer and ZIP of the build in a folder of its own and
# checks them as a Windows user gets them: the files, the programs' version
# resources (NEWS's newest version), icons and manifest, that exactly the DLLs
# the program loads are shipped, stripped, the licences, that the installer
# shows its pages in Windows' display language. Then installs the
# installer silently into a fresh Wine prefix, checks the Program Files
# folder, the Start-menu entry and the uninstall registration, starts the
# installed program on its own Xvfb and waits for its window "Orvane",
# uninstalls silently and checks that nothing is left. Ends what it started.
#   check_packages.sh BUILD_DIR VERSION PACKAGE_NAME EPOCH QT_SOURCE
set -euo pipefail
. "$(dirname "$0")/../xserver.sh"
. "$(dirname "$0")/wine.sh"
orvane_cleanup_on_exit
build=$(cd "$1" && pwd)
version=$2
name=$3
epoch=$4
qt_source=$5
work=$(mktemp -d)
temp_dirs+=("$work")
prefix=$work/wine
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
triple=x86_64-w64-mingw32

echo "-- The packages"
cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "cpack failed"
}
installer=$work/out/$name.exe
[ -f "$installer" ] || fail "no $name.exe"
cmake -DBUILD_DIR="$build" -DNAME="$name" -DEPOCH="$epoch" -DOUTPUT_DIR="$work/out" \
    -P "$(dirname "$0")/../../cmake/WindowsZip.cmake" >/dev/null
zip=$work/out/$name.zip
[ -f "$zip" ] || fail "no $name.zip"

# The ZIP holds one folder with exactly these files, each dated EPOCH.
expected="LICENSES.txt Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll
orvane.exe platforms/qwindows.dll styles/qwindowsvistastyle.dll"
listed=$(unzip -Z1 "$zip")
[ "$listed" = "$(printf "$name/%s\n" $expected)" ] || fail "the ZIP holds:
$listed"
unzip -q "$zip" -d "$work/zip"
tree=$work/zip/$name
while IFS= read -r date; do
    [ "$date" = "$(TZ=UTC date -d "@$epoch" +%Y%m%d.%H%M%S)" ] || fail "a ZIP entry is dated $date"
done < <(TZ=UTC unzip -Z -T "$zip" | awk '$1 ~ /^-/ {print $7}')

# Version, icon and manifest of the program; the installer's version and icon.
resources() { "$triple-windres" -i "$1" -O rc 2>/dev/null; }
for exe in "$tree/orvane.exe" "$installer"; do
    rc=$(resources "$exe")
    grep -q "VALUE \"ProductVersion\", \"$version\"" <<<"$rc" || fail "$(basename "$exe"): ProductVersion is not $version"
    grep -q "VALUE \"FileVersion\", \"$version\"" <<<"$rc" || fail "$(basename "$exe"): FileVersion is not $version"
    grep -q "RT_GROUP_ICON" <<<"$rc" || fail "$(basename "$exe") has no icon"
done
IFS=. read -r major minor patch <<<"$version"
grep -q "FILEVERSION $major, $minor, $patch, 0" <<<"$(resources "$tree/orvane.exe")" ||
    fail "orvane.exe: the numeric FILEVERSION is not $version"
manifest=$(resources "$tree/orvane.exe" | sed -n '/RT_MANIFEST/,/^END/p')
grep -q 'PerMonitorV2' <<<"$manifest" || fail "the manifest does not declare per-monitor DPI awareness"
grep -q 'true/pm' <<<"$manifest" || fail "the manifest lacks the older per-monitor DPI setting"
grep -q '8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a' <<<"$manifest" || fail "the manifest does not name Windows 10 and 11"
file -b "$installer" | grep -q '^PE32+ executable (GUI) x86-64' || fail "the installer is not a 64-bit program: $(file -b "$installer")"

# Stripped, and exactly what is loaded: what orvane.exe imports, and what that
# imports in turn, plus the two plugins Qt loads; the rest is Windows' own.
# Wine's system32 of a fresh prefix stands for Windows' own DLLs.
# Wine's desktop, started with the prefix, shows its programs' windows on the
# display it was started with: the prefix lives on a display of its own.
orvane_start_xvfb "$work" 1280x800x24 || fail "no X server for the installed program"
orvane_wine_start "$prefix" || fail "no Wine prefix"
orvane_wine_env "$prefix"
system32=$prefix/drive_c/windows/system32
imports() { "$triple-objdump" -p "$1" | sed -n 's/^\tDLL Name: //p'; }
declare -A needed=()
queue=(orvane.exe platforms/qwindows.dll styles/qwindowsvistastyle.dll)
while [ "${#queue[@]}" -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    [ -n "${needed[$file]:-}" ] && continue
    needed[$file]=1
    [ -f "$tree/$file" ] || fail "$file is needed but not shipped"
    "$triple-objdump" -h "$tree/$file" | grep -q '\.debug_' && fail "$file is not stripped"
    while IFS= read -r dll; do
        # Windows' API sets are names that its loader resolves itself.
        case ${dll,,} in api-ms-win-* | ext-ms-win-*) continue ;; esac
        shipped=$(find "$tree" -maxdepth 1 -iname "$dll" -printf '%f' -quit)
        if [ -n "$shipped" ]; then
            queue+=("$shipped")
        elif [ -z "$(find "$system32" -maxdepth 1 -iname "$dll" -print -quit)" ]; then
            fail "$file needs $dll, which is neither shipped nor part of Windows"
        fi
    done < <(imports "$tree/$file")
done
for file in $expected; do
    case $file in *.dll | *.exe) [ -n "${needed[$file]:-}" ] || fail "$file is shipped but nothing loads it" ;; esac
done

# The licences, as the installer shows them and as installed: also those of
# the names data, from the source and commit that the names files give, with
# its holders' copyright line, and of Qt's embedded translations.
data=$(dirname "$0")/../data
names_commits=$(sed -n 's/.*(commit \([0-9a-f]*\)).*/\1/p' "$data/species-names.tsv" "$data/stat-names.tsv" | sort -u)
[ -n "$names_commits" ] || fail "the names files under tests/data name no commit"
for text in "MIT License" "GNU LESSER GENERAL PUBLIC LICENSE" "GNU GENERAL PUBLIC LICENSE" \
    "GCC RUNTIME LIBRARY EXCEPTION" "winpthreads" "$qt_source" "cmake -S qtbase -B build" \
    "PokeAPI" "data/v2/csv/pokemon_species_names.csv" "data/v2/csv/stat_names.csv" $names_commits \
    "Copyright (c) 2013-2023 Paul Hallett and PokeAPI contributors." "BSD 3-Clause" \
    "Redistribution and use in source and binary forms" "qt6-translations-l10n" "Qt Company GPL Exception 1.0"; do
    grep -q -F "$text" "$tree/LICENSES.txt" || fail "LICENSES.txt does not say \"$text\""
done
grep -q -F '<year> <owner>' "$tree/LICENSES.txt" && fail "LICENSES.txt holds the BSD licence template's placeholder"
tr -d '\r' <"$tree/LICENSES.txt" | grep -x -F -A2 "Copyright (c) 2013-2023 Paul Hallett and PokeAPI contributors." |
    grep -q '^Redistribution and use in source and binary forms' ||
    fail "LICENSES.txt does not give the names data's licence text under its holders' copyright line"
grep -q -F "MUI_PAGE_LICENSE \"$build/LICENSES.txt\"" "$work/out/_CPack_Packages/win64/NSIS/project.nsi" ||
    fail "the installer shows no licence page with LICENSES.txt"

echo "-- The installer's pages in Windows' display language"
# Wine's locale, from LC_ALL, is Windows' display language. The installer
# holds NSIS's language tables and shows that language's, or its primary
# language's, English for one it has not: its title is NSIS's own caption.
while IFS='|' read -r locale title; do
    LC_ALL=$locale LANG= wine "$installer" </dev/null >"$work/setup.log" 2>&1 &
    setup=$!
    pids+=("$setup")
    shown=
    for _ in $(seq 60); do
        window=$(xdotool search --onlyvisible --name 'Orvane' 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && shown=$(xdotool getwindowname "$window" 2>/dev/null || true)
        [ -n "$shown" ] && break
        kill -0 "$setup" 2>/dev/null || fail "the installer ended in $locale: $(cat "$work/setup.log")"
        sleep 0.5
    done
    [ "$shown" = "$title" ] || fail "in $locale the installer's title is \"$shown\", not \"$title\""
    kill "$setup"
    wait "$setup" 2>/dev/null || true
    for _ in $(seq 40); do
        xdotool search --name 'Orvane' >/dev/null 2>&1 || break
        sleep 0.25
    done
done <<'EOF'
de_DE.UTF-8|Installation von Orvane
de_AT.UTF-8|Installation von Orvane
fr_FR.UTF-8|Installation de Orvane
it_IT.UTF-8|Installazione di Orvane
es_ES.UTF-8|Instalación de Orvane
ja_JP.UTF-8|Orvane セットアップ
ko_KR.UTF-8|Orvane 설치
en_US.UTF-8|Orvane Setup
EOF

echo "-- Installing silently into a fresh Wine prefix"
wine "$installer" /S
installed=$prefix/drive_c/Program\ Files/Orvane
for file in $expected Uninstall.exe; do
    [ -f "$installed/$file" ] || fail "not installed: Program Files/Orvane/$file"
done
cmp -s "$installed/orvane.exe" "$tree/orvane.exe" || fail "the installer's orvane.exe is not the ZIP's"
menu=$prefix/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Orvane
[ -f "$menu/Orvane.lnk" ] || fail "no Start-menu entry for every user"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvane'
registered=$(wine reg query "$key" 2>/dev/null | tr -d '\r') || fail "no uninstall entry $key"
value() { sed -n "s/^ *$1 *REG_[A-Z_]* *//p" <<<"$registered"; }
[ "$(value DisplayName)" = "Orvane" ] || fail "uninstall entry: DisplayName is \"$(value DisplayName)\""
[ "$(value DisplayVersion)" = "$version" ] || fail "uninstall entry: DisplayVersion is \"$(value DisplayVersion)\""
[ "$(value Publisher)" = "The Orvane developers" ] || fail "uninstall entry: Publisher is \"$(value Publisher)\""
[ "$(value DisplayIcon)" = 'C:\Program Files\Orvane\orvane.exe' ] ||
    fail "uninstall entry: DisplayIcon is \"$(value DisplayIcon)\""
size=$(value EstimatedSize)
[ -n "$size" ] && [ $((size)) -ge $(($(du -sk "$installed" | cut -f1) / 2)) ] ||
    fail "uninstall entry: EstimatedSize \"$size\" is not the installed size in KiB"

echo "-- Starting the installed program on its own display"
wine "$installed/orvane.exe" >"$work/orvane.log" 2>&1 &
program=$!
pids+=("$program")
window=
for _ in $(seq 120); do
    window=$(xdotool search --name '^Orvane$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    kill -0 "$program" 2>/dev/null || fail "the installed program ended: $(cat "$work/orvane.log")"
    sleep 0.5
done
[ -n "$window" ] || fail "no window titled Orvane appeared in 60 s"
kill "$program"
wait "$program" 2>/dev/null || true

echo "-- Uninstalling silently"
# The uninstaller runs from a copy of itself in the temporary folder and
# returns at once: its work is done once the folder is gone.
wine "$installed/Uninstall.exe" /S
echo
for _ in $(seq 120); do
    [ -e "$installed" ] || break
    sleep 0.5
done
[ ! -e "$installed" ] || fail "Program Files/Orvane is still there: $(ls -R "$installed")"
[ ! -e "$menu" ] || fail "the Start-menu folder is still there"
wine reg query "$key" >/dev/null 2>&1 && fail "the uninstall entry is still there"
wine reg query 'HKLM\Software\The Orvane developers' >/dev/null 2>&1 && fail "HKLM\\Software\\The Orvane developers is still there"
echo "Windows packages: $(du -h "$installer" | cut -f1) installer, $(du -h "$zip" | cut -f1) ZIP, installed and removed"
