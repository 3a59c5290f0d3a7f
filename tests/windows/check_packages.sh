#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Makes the Windows installer and ZIP of the build in a folder of its own and
# checks them as a Windows user gets them: the files, the programs' version
# resources (NEWS's newest version), icons and manifest, the licences, that
# the installer shows its pages in Windows' display language, with a welcome
# page that says what Orvane is. Then, in a fresh Wine prefix on an Xvfb of
# its own, goes through the installer's pages in English, German and
# Japanese: Orvane's pictures, name and version on them, its own licence and
# the parts shipped on the licence page, captions clear of their buttons'
# frames, no short last line in the licence page's header, a finish page that
# starts Orvane and a Start-menu link to the licences; installs silently, checks the Program
# Files folder, the Start-menu entry and the uninstall registration, starts
# the installed program, checks that it loads exactly the DLLs shipped and
# that its window has a fixed frame; uninstalls silently and checks that
# nothing is left. Installed again, the installer asks in Windows' display
# language whether to uninstall the old version first: Cancel leaves it,
# No installs over it, Yes and a silent install uninstall it first. Ends what
# it started.
#   check_packages.sh BUILD_DIR VERSION PACKAGE_NAME EPOCH QT_SOURCE OBJDUMP WINDRES INSTALLER_PAGES
# OBJDUMP and WINDRES are the toolchain's, INSTALLER_PAGES is the build's
# installer_pages.exe. With ORVANE_INSTALLER_PAGES set to a folder, the
# pictures of the installer's pages and questions are kept there
# (LOCALE-page-N.bmp with what installer_pages wrote down of it,
# LOCALE-page-N.txt; LOCALE-welcome.bmp, LOCALE-question.bmp).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/lib/xserver.sh"
. "$here/../../scripts/lib/wine.sh"
orvane_cleanup_on_exit
build=$(cd "$1" && pwd)
version=$2
name=$3
epoch=$4
qt_source=$5
objdump=$6
windres=$7
pages_tool=$8
orvane_make_work
prefix=$work/wine
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

echo "-- The packages"
cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "cpack failed"
}
installer=$work/out/$name.exe
[ -f "$installer" ] || fail "no $name.exe"
cmake -DBUILD_DIR="$build" -DNAME="$name" -DEPOCH="$epoch" -DOUTPUT_DIR="$work/out" \
    -P "$(dirname "$0")/../../packaging/windows/Zip.cmake" >/dev/null
zip=$work/out/$name.zip
[ -f "$zip" ] || fail "no $name.zip"

# The ZIP holds one folder: the program, its licences and DLLs (exactly those
# the program loads, as it shows once installed), each dated EPOCH.
listed=$(unzip -Z1 "$zip")
shipped=()
while IFS= read -r entry; do
    case $entry in
    "$name/orvane.exe" | "$name/LICENSES.txt") ;;
    "$name"/*.dll | "$name"/*/*.dll) shipped+=("${entry#"$name"/}") ;;
    *) fail "the ZIP holds $entry, which is not the program, its licences or a DLL" ;;
    esac
done <<<"$listed"
for file in orvane.exe LICENSES.txt; do
    grep -qx "$name/$file" <<<"$listed" || fail "the ZIP holds no $name/$file"
done
unzip -q "$zip" -d "$work/zip"
tree=$work/zip/$name
while IFS= read -r date; do
    [ "$date" = "$(TZ=UTC date -d "@$epoch" +%Y%m%d.%H%M%S)" ] || fail "a ZIP entry is dated $date"
done < <(TZ=UTC unzip -Z -T "$zip" | awk '$1 ~ /^-/ {print $7}')

# Version, icon and manifest of the program; the installer's version and icon.
resources() { "$windres" -i "$1" -O rc 2>/dev/null; }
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
# The images of a program's icon, one a line (in any order: NSIS orders them anew).
icon_images() {
    resources "$1" | awk '/RT_ICON \*\//{on = 1; image = ""; next} on && /^END/{print image; on = 0}
                          on && !/^BEGIN/{gsub(/[ ,]+/, " "); image = image $0}' | LC_ALL=C sort
}
[ "$(icon_images "$installer")" = "$(icon_images "$tree/orvane.exe")" ] || fail "the installer's icon is not Orvane's"

# Stripped, and what the program and the plugins shipped (which Qt loads)
# import, and what those import in turn, is shipped or is Windows' own.
# Wine's system32 of a fresh prefix stands for Windows' own DLLs. Wine's
# desktop, started with the prefix, shows its programs' windows on the
# display it was started with: the prefix lives on a display of its own.
orvane_start_xvfb "$work" 1280x800x24 || fail "no X server for the installer and the installed program"
orvane_wine_start "$prefix" || fail "no Wine prefix"
orvane_wine_env "$prefix"
system32=$prefix/drive_c/windows/system32
imports() { "$objdump" -p "$1" | sed -n 's/^\tDLL Name: //p'; }
declare -A needed=()
queue=(orvane.exe)
for file in "${shipped[@]}"; do
    if [[ $file == */* ]]; then
        queue+=("$file")
    fi
done
while [ "${#queue[@]}" -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    [ -n "${needed[$file]:-}" ] && continue
    needed[$file]=1
    [ -f "$tree/$file" ] || fail "$file is needed but not shipped"
    "$objdump" -h "$tree/$file" | grep -q '\.debug_' && fail "$file is not stripped"
    while IFS= read -r dll; do
        # Windows' API sets are names that its loader resolves itself.
        case ${dll,,} in api-ms-win-* | ext-ms-win-*) continue ;; esac
        found=$(find "$tree" -maxdepth 1 -iname "$dll" -printf '%f' -quit)
        if [ -n "$found" ]; then
            queue+=("$found")
        elif [ -z "$(find "$system32" -maxdepth 1 -iname "$dll" -print -quit)" ]; then
            fail "$file needs $dll, which is neither shipped nor part of Windows"
        fi
    done < <(imports "$tree/$file")
done

# The licences, as the installer shows them and as installed, with how to
# build Qt again (the configure line and the toolchain file) and what each DLL
# shipped is: also those of the names data, from the source and commit that
# the names files give, with its holders' copyright line, and of Qt's
# embedded translations.
data=$(dirname "$0")/../data
names_commits=$(sed -n 's/.*(commit \([0-9a-f]*\)).*/\1/p' "$data/species-names.tsv" "$data/stat-names.tsv" | sort -u)
[ -n "$names_commits" ] || fail "the names files under tests/data name no commit"
for text in "MIT License" "GNU LESSER GENERAL PUBLIC LICENSE" "GNU GENERAL PUBLIC LICENSE" \
    "GCC RUNTIME LIBRARY EXCEPTION" "winpthreads" "$qt_source" "cmake -S qtbase -B build" \
    "-DCMAKE_TOOLCHAIN_FILE=../MinGW64.cmake" "set(CMAKE_SYSTEM_NAME Windows)" \
    "PokeAPI" "data/v2/csv/pokemon_species_names.csv" "data/v2/csv/stat_names.csv" $names_commits \
    "Copyright (c) 2013-2023 Paul Hallett and PokeAPI contributors." "BSD 3-Clause" \
    "Redistribution and use in source and binary forms" "qt6-translations-l10n" "Qt Company GPL Exception 1.0"; do
    grep -q -F -e "$text" "$tree/LICENSES.txt" || fail "LICENSES.txt does not say \"$text\""
done
for file in "${shipped[@]}"; do
    grep -q -F "${file//\//\\}" "$tree/LICENSES.txt" || fail "LICENSES.txt does not say what $file is and its licence"
done
grep -q -F '<year> <owner>' "$tree/LICENSES.txt" && fail "LICENSES.txt holds the BSD licence template's placeholder"
tr -d '\r' <"$tree/LICENSES.txt" | grep -x -F -A2 "Copyright (c) 2013-2023 Paul Hallett and PokeAPI contributors." |
    grep -q '^Redistribution and use in source and binary forms' ||
    fail "LICENSES.txt does not give the names data's licence text under its holders' copyright line"
# LICENSES.txt keeps to 78 characters a line (those of the installer's
# licence box, which showed it once): Orvane's own notices and the section
# titles fit it, so that a narrow window does not wrap them a second time. The configure line and the toolchain file stand as they are.
long=$(tr -d '\r' <"$tree/LICENSES.txt" | awk '
    /^=+$/ && length($0) >= 20 && length(previous) > 78 { print previous }
    { previous = $0 }
    /^1\. Orvane \(MIT\)$/ { own_done = 1 }
    own_done { next }
    /^  cmake -S qtbase / { next }
    /toolchain file:$/ { quoted = 1; next }
    /^  You may build Qt/ { quoted = 0 }
    !quoted && length($0) > 78 { print }')
[ -z "$long" ] || fail "LICENSES.txt has lines the licence box wraps again:
$long"
# The installer's licence page shows Orvane's licence and a short list of
# the parts shipped with theirs, which points to LICENSES.txt.
grep -q -F "MUI_PAGE_LICENSE \"$build/installer-licence.txt\"" "$work/out/_CPack_Packages/win64/NSIS/project.nsi" ||
    fail "the installer shows no licence page with installer-licence.txt"

echo "-- The installer's pages in Windows' display language"
# Wine names the files it makes in the host's locale's encoding: the locales
# that the installer runs in, built for LOCPATH, let it write Japanese names
# (those of the Start-menu links) as a Japanese Windows does.
"$here/../engine/make_locales.sh" "$work/locales" >/dev/null || fail "no locales for the installer"
export LOCPATH=$work/locales
# The welcome page says what Orvane is (not NSIS's advice to close other
# programs before an install): TEXT is the start of its paragraph.
welcome_says() {
    local page=$1 text=$2
    grep -q -F -e "$text" "$page" || fail "the welcome page does not say \"$text\":
$(cat "$page")"
    grep -q -i -e 'reboot' -e 'Neustart' -e 'redémarrer' -e '再起動' "$page" &&
        fail "the welcome page still gives NSIS's advice about restarting: $(cat "$page")"
    return 0
}
# Starts the installer with Windows' display language LOCALE; its process is `setup`.
start_installer() {
    LC_ALL=$1 LANG= wine "$installer" </dev/null >"$work/setup.log" 2>&1 &
    setup=$!
    pids+=("$setup")
}
# Wine's locale, from LC_ALL, is Windows' display language. The installer
# holds NSIS's language tables and shows that language's, or its primary
# language's, English for one it has not: its title is NSIS's own caption.
# The title of a window named so, once there is one (in `shown`).
window_title() {
    local window
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && shown=$(xdotool getwindowname "$window" 2>/dev/null || true) && [ -n "$shown" ]
}
no_window() {
    ! xdotool search --name "$1" >/dev/null 2>&1
}
while IFS='|' read -r locale title welcome; do
    start_installer "$locale"
    shown=
    orvane_wait_until 30 "$setup" window_title 'Orvane' || kill -0 "$setup" 2>/dev/null ||
        fail "the installer ended in $locale: $(cat "$work/setup.log")"
    [ "$shown" = "$title" ] || fail "in $locale the installer's title is \"$shown\", not \"$title\""
    pages=$work/welcome-$locale
    mkdir -p "$pages"
    timeout 120 wine "$pages_tool" "$title" "Z:${pages//\//\\}" welcome ||
        fail "writing down the welcome page in $locale"
    welcome_says "$pages/page-1.txt" "$welcome"
    if [ -n "${ORVANE_INSTALLER_PAGES:-}" ]; then
        mkdir -p "$ORVANE_INSTALLER_PAGES"
        cp "$pages/page-1.bmp" "$ORVANE_INSTALLER_PAGES/$locale-welcome.bmp"
    fi
    kill "$setup"
    wait "$setup" 2>/dev/null || true
    orvane_wait_until 10 "" no_window 'Orvane' || true
done <<'EOF'
de_DE.UTF-8|Installation von Orvane|Orvane ermittelt die verborgenen DVs eines Pokémon
de_AT.UTF-8|Installation von Orvane|Orvane ermittelt die verborgenen DVs eines Pokémon
fr_FR.UTF-8|Installation de Orvane|Orvane trouve les DV cachés d'un Pokémon
it_IT.UTF-8|Installazione di Orvane|Orvane trova i DV nascosti di un Pokémon
es_ES.UTF-8|Instalación de Orvane|Orvane averigua los DV ocultos de un Pokémon
ja_JP.UTF-8|Orvane セットアップ|Orvane は、ポケットモンスター 金・銀・クリスタルのポケモンの隠れた個体値を調べます。
ko_KR.UTF-8|Orvane 설치|Orvane은(는) 포켓몬스터 금·은에서 포켓몬의 숨겨진 개체값을 알려 줍니다.
nl_NL.UTF-8|Orvane-installatie|Orvane tells you the hidden DVs of a Pokémon
en_US.UTF-8|Orvane Setup|Orvane tells you the hidden DVs of a Pokémon
EOF

installed=$prefix/drive_c/Program\ Files/Orvane
menu=$prefix/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Orvane
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvane'

window_named() {
    window=$(xdotool search --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ]
}
# The window titled Orvane, once it is there (up to 60 s), while PID (if
# given) runs; empty if none came.
orvane_window() {
    local window=
    orvane_wait_until 60 "${1:-}" window_named '^Orvane$' || true
    printf '%s' "$window"
}
# Closes Orvane as its window's close button does, and waits until it has ended.
close_orvane() {
    wine taskkill /IM orvane.exe >/dev/null 2>&1 || true
    orvane_wait_until 30 "" no_window '^Orvane$' || fail "Orvane did not end when asked to close"
}
# The uninstaller runs from a copy of itself in the temporary folder and
# returns at once: its work is done once the folder is gone.
uninstall_silently() {
    wine "$installed/Uninstall.exe" /S
    orvane_wait_until 60 "" test ! -e "$installed" && return 0
    fail "Program Files/Orvane is still there: $(ls -R "$installed")"
}

# After an uninstall: no Start-menu folder, uninstall entry or Orvane's own registry key.
nothing_left() {
    [ ! -e "$menu" ] || fail "the Start-menu folder is still there"
    wine reg query "$key" >/dev/null 2>&1 && fail "the uninstall entry is still there"
    wine reg query 'HKLM\Software\The Orvane developers' >/dev/null 2>&1 &&
        fail "HKLM\\Software\\The Orvane developers is still there"
    return 0
}

# The ids of the controls of class CLASS in state STATE (with text TEXT, if
# given) of a page that installer_pages wrote down.
tab=$'\t'
controls() {
    awk -F "$tab" -v class="$2" -v state="$3" -v text="${4-}" -v any="${4+no}" \
        'NR > 1 && $1 == class && $3 == state && (any != "no" || $9 == text) {print $2}' "$1"
}

# Whether each button's caption, as the screen shows it, keeps clear of
# its frame (3 pixels each side), on the page written down in TEXT; with
# HEADER given, whether the header's title and subtitle wrap into no last
# line shorter than a quarter of their widest.
fits() {
    local text=$1 what=$2 header=${3:-}
    local bad
    bad=$(awk -F "$tab" -v header="$header" 'NR > 1 && $1 == "Button" && $9 != "" && $5 >= 0 && $5 < 4 {
                             printf "the caption \"%s\" comes within %d pixels of its edge\n", $9, $5 }
                         header && NR > 1 && $1 == "Static" && ($2 == 1037 || $2 == 1038) && $6 > 1 && $8 * 4 < $7 {
                             printf "\"%s\" wraps into a last line of %d pixels, its widest of %d\n", $9, $8, $7 }' "$text")
    [ -z "$bad" ] || fail "on $what: $bad"
}

# Goes through the installer's pages in LOCALE as a user who presses Next,
# I Agree, Install and Finish (installer_pages writes down each page), having
# answered the question whether to uninstall an installed Orvane with ANSWER,
# if given: on
# each Orvane's name and version where NSIS names itself, on the welcome
# and finish pages Orvane's picture, on the others its header picture; the
# finish page's check box RUN is checked, and Finish starts Orvane.
walk_installer() {
    local locale=$1 title=$2 run=$3 answer=${4:-} pages=$work/pages-$1 setup
    rm -rf "$pages"
    mkdir -p "$pages"
    start_installer "$locale"
    timeout 300 wine "$pages_tool" "$title" "Z:${pages//\//\\}" ${answer:+"$answer"} ||
        fail "going through the installer's pages in $locale (written down so far: $(ls "$pages"))"
    wait "$setup" || fail "the installer ended with status $? in $locale: $(cat "$work/setup.log")"
    local count
    count=$(find "$pages" -name 'page-*.txt' | wc -l)
    [ "$count" -ge 5 ] || fail "the installer showed $count pages in $locale"
    local n text picture
    for n in $(seq "$count"); do
        text=$pages/page-$n.txt
        # NSIS hides the title's sub-caption behind a space.
        [ "$(head -n 1 "$text" | sed 's/ *$//')" = "title${tab}$title" ] ||
            fail "page $n in $locale is not titled $title: $(head -n 1 "$text")"
        grep -q -i 'Nullsoft' "$text" && fail "page $n in $locale names Nullsoft: $(grep -i Nullsoft "$text")"
        # The welcome and finish pages take the whole window, foot and header included.
        if [ "$n" -eq 1 ] || [ "$n" -eq "$count" ]; then
            picture=$build/app/icons/installer-welcome.bmp
        else
            picture=$build/app/icons/installer-header.bmp
            # The licence page's header too, in each language.
            if [ "$n" -eq 2 ]; then
                fits "$text" "page $n in $locale" header
            else
                fits "$text" "page $n in $locale"
            fi
            [ -n "$(controls "$text" Static - "Orvane $version")" ] ||
                fail "page $n in $locale does not show \"Orvane $version\" at its foot:
$(cat "$text")"
        fi
        # Japanese dialog units are wider (MS PGothic of 9 points), and the
        # pictures stretch to their controls: they are compared elsewhere.
        local shown=no id
        [ "${locale%%_*}" = ja ] && shown=yes
        for id in $(controls "$text" Static bitmap); do
            cmp -s "$pages/page-$n-$id.bmp" "$picture" && shown=yes
        done
        [ "$shown" = yes ] || fail "page $n in $locale does not show $(basename "$picture")"
    done
    # The licence page, the second: Orvane's licence and the list of the parts
    # shipped, not every notice of what they were built from.
    local licence=$pages/page-2.txt
    grep -q -F -e "MIT License" "$licence" && grep -q -F -e "LICENSES.txt" "$licence" ||
        fail "the licence page in $locale does not show Orvane's licence and where the others are:
$(head -c 2000 "$licence")"
    [ "$(wc -l <"$licence")" -le 80 ] ||
        fail "the licence page in $locale shows $(wc -l <"$licence") lines, not Orvane's licence and a short list"
    [ -n "$(controls "$pages/page-$count.txt" Button checked "$run")" ] ||
        fail "the finish page in $locale offers no checked \"$run\":
$(cat "$pages/page-$count.txt")"
    [ -n "$(orvane_window)" ] || fail "Finish with \"$run\" checked started no Orvane in $locale"
    close_orvane
    if [ -n "${ORVANE_INSTALLER_PAGES:-}" ]; then
        mkdir -p "$ORVANE_INSTALLER_PAGES"
        for n in $(seq "$count"); do
            cp "$pages/page-$n.bmp" "$ORVANE_INSTALLER_PAGES/$locale-page-$n.bmp"
            cp "$pages/page-$n.txt" "$ORVANE_INSTALLER_PAGES/$locale-page-$n.txt"
        done
    fi
}

# The Start menu folder links LICENSES.txt beside the program, under NAME.
licences_linked() {
    [ -f "$menu/$1.lnk" ] || fail "no Start-menu link \"$1\" to the licences: $(ls "$menu")"
    grep -a -q -F 'C:\Program Files\Orvane\LICENSES.txt' "$menu/$1.lnk" ||
        fail "the Start-menu link \"$1\" does not open LICENSES.txt"
}

echo "-- Going through the installer's pages in English, German and Japanese"
walk_installer en_US.UTF-8 "Orvane Setup" "&Run Orvane"
licences_linked "Orvane licences"
uninstall_silently
nothing_left
walk_installer de_DE.UTF-8 "Installation von Orvane" "Orvane ausführen"
licences_linked "Orvane-Lizenzen"
uninstall_silently
nothing_left
walk_installer ja_JP.UTF-8 "Orvane セットアップ" "Orvane を実行(&R)"
licences_linked "Orvane のライセンス"
uninstall_silently
nothing_left

echo "-- Installing silently"
wine "$installer" /S
for file in orvane.exe LICENSES.txt "${shipped[@]}" Uninstall.exe; do
    [ -f "$installed/$file" ] || fail "not installed: Program Files/Orvane/$file"
done
cmp -s "$installed/orvane.exe" "$tree/orvane.exe" || fail "the installer's orvane.exe is not the ZIP's"
[ "$(icon_images "$installed/Uninstall.exe")" = "$(icon_images "$tree/orvane.exe")" ] ||
    fail "the uninstaller's icon is not Orvane's"
[ -f "$menu/Orvane.lnk" ] || fail "no Start-menu entry for every user"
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
# Wine's loader traces each DLL it loads, with its path.
WINEDEBUG=+loaddll wine "$installed/orvane.exe" >"$work/orvane.log" 2>&1 &
program=$!
pids+=("$program")
window=$(orvane_window "$program")
[ -n "$window" ] || fail "no window titled Orvane appeared in 60 s: $(grep -v ':loaddll:' "$work/orvane.log")"
# What it loaded from its own folder: exactly the DLLs shipped.
loaded=$(tr -d '\r' <"$work/orvane.log" |
    sed -n 's/.*:loaddll:.*Loaded L"C:\\\\Program Files\\\\Orvane\\\\\([^"]*\)".*/\1/p' |
    sed 's/\\\\/\//g' | grep -i '\.dll$' | LC_ALL=C sort -u)
[ "$loaded" = "$(printf '%s\n' "${shipped[@]}" | LC_ALL=C sort -u)" ] || fail "the program loads from its folder:
$loaded
and the package ships:
$(printf '%s\n' "${shipped[@]}")"
# Qt for Windows draws through a platform plugin, and as Windows does
# through a style plugin (Qt's own styles are not Windows').
grep -q '^platforms/' <<<"$loaded" || fail "the program loads no platform plugin"
grep -q '^styles/' <<<"$loaded" || fail "the program loads no style plugin: it draws in none of Windows' styles"
# The fixed dialog frame: Wine tells the X window manager what the Windows
# frame allows (the Motif hints: flags, functions, decorations), and a
# resizing frame (WS_THICKFRAME) adds resizing to both.
read -r functions decorations < <(xprop -id "$window" _MOTIF_WM_HINTS |
    sed -n 's/.* = \(0x[0-9a-f]*\), \(0x[0-9a-f]*\), \(0x[0-9a-f]*\).*/\2 \3/p')
[ -n "$functions" ] || fail "the window has no Motif hints: $(xprop -id "$window" _MOTIF_WM_HINTS)"
(((functions & 0x2) == 0 && (decorations & 0x4) == 0)) ||
    fail "the window has a resizing frame (Motif functions $functions, decorations $decorations)"
(((functions & 0x20) != 0 && (functions & 0x8) != 0 && (functions & 0x10) == 0)) ||
    fail "the window is not closed and minimised only (Motif functions $functions)"
close_orvane
wait "$program" 2>/dev/null || true

echo "-- Uninstalling silently"
uninstall_silently
nothing_left

echo "-- Installing over an installed Orvane"
# A mark in Orvane's own registry key, which its uninstaller removes and its
# installer makes anew without the mark: gone once the old version was
# uninstalled first.
wine "$installer" /S || fail "the silent install ended with status $?"
vendor_key='HKLM\Software\The Orvane developers\Orvane'
mark() { wine reg add "$vendor_key" /v OrvaneTestMark /d old /f >/dev/null 2>&1 || fail "cannot mark $vendor_key"; }
marked() { wine reg query "$vendor_key" /v OrvaneTestMark >/dev/null 2>&1; }
mark
# The question in Windows' display language; Cancel ends the installer and
# leaves the installed Orvane as it was.
while IFS='|' read -r locale title question; do
    pages=$work/question-$locale
    mkdir -p "$pages"
    start_installer "$locale"
    timeout 300 wine "$pages_tool" "$title" "Z:${pages//\//\\}" cancel ||
        fail "answering the installer's question in $locale: $(cat "$work/setup.log")"
    wait "$setup" 2>/dev/null || true
    grep -q -F -e "$question" "$pages/question.txt" ||
        fail "in $locale the installer does not ask \"$question\": $(cat "$pages/question.txt")"
    [ -f "$installed/orvane.exe" ] && marked || fail "Cancel in $locale changed the installed Orvane"
    if [ -n "${ORVANE_INSTALLER_PAGES:-}" ]; then
        mkdir -p "$ORVANE_INSTALLER_PAGES"
        cp "$pages/question.bmp" "$ORVANE_INSTALLER_PAGES/$locale-question.bmp"
    fi
done <<'EOF'
de_DE.UTF-8|Installation von Orvane|Orvane ist bereits installiert.
ja_JP.UTF-8|Orvane セットアップ|Orvane はすでにインストールされています。
fr_FR.UTF-8|Installation de Orvane|Orvane est déjà installé.
EOF
# Yes uninstalls the old version first; so does a silent install.
walk_installer en_US.UTF-8 "Orvane Setup" "&Run Orvane" yes
grep -q -F "Orvane is already installed." "$work/pages-en_US.UTF-8/question.txt" ||
    fail "the installer does not ask \"Orvane is already installed.\": $(cat "$work/pages-en_US.UTF-8/question.txt")"
marked && fail "Yes did not uninstall the installed Orvane first"
# No installs over the old version, which stays as it was until then.
mark
walk_installer en_US.UTF-8 "Orvane Setup" "&Run Orvane" no
grep -q -F "Orvane is already installed." "$work/pages-en_US.UTF-8/question.txt" ||
    fail "the installer does not ask \"Orvane is already installed.\": $(cat "$work/pages-en_US.UTF-8/question.txt")"
marked || fail "No uninstalled the installed Orvane instead of installing over it"
[ -f "$installed/Uninstall.exe" ] || fail "No left no uninstaller"
wine "$installer" /S || fail "the silent install over an installed Orvane ended with status $?"
[ -f "$installed/orvane.exe" ] || fail "the silent install over an installed Orvane installed nothing"
marked && fail "the silent install over an installed Orvane did not uninstall it first"
# An uninstaller removed by hand: the installer installs over what is left.
rm "$installed/Uninstall.exe"
wine "$installer" /S || fail "the silent install where the old uninstaller is gone ended with status $?"
[ -f "$installed/Uninstall.exe" ] || fail "the installer installs nothing where the old uninstaller is gone"
uninstall_silently
nothing_left

echo "Windows packages: $(du -h "$installer" | cut -f1) installer, $(du -h "$zip" | cut -f1) ZIP, installed and removed"
