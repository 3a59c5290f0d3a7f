#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Installs the build into a temporary prefix and checks the tree, validates the
# desktop file and the AppStream data (and that both speak every language the
# program has, and no other), reads the .ico's directory, and builds
# the Debian package, checks it with lintian, checks that its version, the
# newest release of the AppStream data and of the changelog and the program's
# own agree, that the manual page and every entry of the package carry that
# release's date, unpacks it into a temporary root and starts the tool there.
#   check_install.sh BUILD_DIR APP_ID VERSION LANGUAGES ICON_SIZE...
# LANGUAGES: the program's translations, comma-separated ("ja,de,fr").
set -euo pipefail
build=$(cd "$1" && pwd)
id=$2
version=$3
IFS=, read -r -a languages <<<"$4"
icon_sizes=("${@:5}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/usr" >/dev/null
share=$work/usr/share
expected=(
    "$work/usr/bin/orvane"
    "$share/applications/$id.desktop"
    "$share/metainfo/$id.metainfo.xml"
    "$share/icons/hicolor/scalable/apps/$id.svg"
    "$share/man/man1/orvane.1.gz"
    "$share/doc/orvane/copyright"
    "$share/doc/orvane/changelog.gz"
)
[ "${#icon_sizes[@]}" -gt 0 ] || fail "no icon sizes given"
for size in "${icon_sizes[@]}"; do
    expected+=("$share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${expected[@]}"; do
    [ -s "$file" ] || fail "not installed: ${file#"$work"}"
done
[ -x "$work/usr/bin/orvane" ] || fail "orvane is not executable"

# Each PNG is as large as its folder says (width and height at bytes 16 to 23).
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }
for size in "${icon_sizes[@]}"; do
    got=$(png_size "$share/icons/hicolor/${size}x${size}/apps/$id.png")
    [ "$got" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $got"
done
# And no other size.
installed=$(cd "$share/icons/hicolor" && ls -d ./*x*/apps/"$id.png" | sed 's|^\./\([0-9]*\)x.*|\1|' | sort -n | xargs)
[ "$installed" = "$(printf '%s\n' "${icon_sizes[@]}" | sort -n | xargs)" ] || fail "icon sizes installed: $installed"

desktop-file-validate "$share/applications/$id.desktop" || fail "desktop-file-validate"
# Pedantic too; only the capitals of the application id, its reverse-DNS
# name as chosen, are let pass.
validation=$(appstreamcli validate --no-net --pedantic --explain "$share/metainfo/$id.metainfo.xml") ||
    { echo "$validation"; fail "appstreamcli validate"; }
issues=$(grep -E '^[EWIP]: ' <<<"$validation" | grep -v ': cid-contains-uppercase-letter ' || true)
[ -z "$issues" ] || { echo "$validation"; fail "appstreamcli validate --pedantic: $issues"; }

# The desktop entry's GenericName, Comment and Keywords, and the AppStream
# summary and each paragraph and item of the description, in every language
# the program has, and in no other.
[ "${#languages[@]}" -gt 0 ] || fail "no languages given"
wanted=$(printf '%s\n' "${languages[@]}" | sort | xargs)
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
for key in GenericName Comment Keywords; do
    have=$(sed -n "s/^$key\[\([^]]*\)\]=..*/\1/p" "$desktop" | sort | xargs)
    [ "$have" = "$wanted" ] || fail "the desktop entry's $key is in '$have', the program in '$wanted'"
done
have=$(sed -n 's/^[A-Za-z0-9-]*\[\([^]]*\)\]=.*/\1/p' "$desktop" | sort -u | xargs)
[ "$have" = "$wanted" ] || fail "the desktop entry speaks '$have', the program '$wanted'"
have=$({ grep -o 'xml:lang="[^"]*"' "$metainfo" || true; } | cut -d'"' -f2 | sort -u | xargs)
[ "$have" = "$wanted" ] || fail "the AppStream data speaks '$have', the program '$wanted'"
# The releases' notes (from NEWS) are in English alone.
count() { { sed '/<releases>/,$d' "$metainfo" | grep -o "$1" || true; } | wc -l; }
for element in summary p li; do
    english=$(count "<$element>")
    for language in "${languages[@]}"; do
        translated=$(count "<$element xml:lang=\"$language\">")
        [ "$translated" = "$english" ] ||
            fail "the AppStream data has $english <$element> in English, $translated in $language"
    done
done
grep -qx "Icon=$id" "$share/applications/$id.desktop" || fail "desktop file names another icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" ||
    fail "metainfo launches another desktop id"
grep -q "<project_license>MIT</project_license>" "$share/metainfo/$id.metainfo.xml" || fail "metainfo licence"
# No address is invented: a homepage or screenshot appears only when configured.
homepage=$(sed -n 's/^ORVANE_HOMEPAGE_URL:STRING=//p' "$build/CMakeCache.txt")
screenshot=$(sed -n 's/^ORVANE_SCREENSHOT_URL:STRING=//p' "$build/CMakeCache.txt")
[ -n "$homepage" ] || ! grep -q '<url' "$share/metainfo/$id.metainfo.xml" || fail "metainfo has an unconfigured url"
[ -n "$screenshot" ] || ! grep -q '<screenshot' "$share/metainfo/$id.metainfo.xml" ||
    fail "metainfo has an unconfigured screenshot"

# The .ico: its directory lists 32x32 in 2 colours, 32x32 and 16x16 in 16 colours,
# then 32-bit images (width, height, colour count, bits per pixel of each entry).
ico=$build/app/icons/$id.ico
entries=$(od -An -tu2 -j4 -N2 "$ico" | tr -d ' ')
[ "$entries" -ge 3 ] || fail "the .ico holds $entries images"
describe() { # entry index -> "WxH colours bits"
    local at=$((6 + 16 * $1))
    local wh cc bits
    wh=$(od -An -tu1 -j"$at" -N2 "$ico" | awk '{print ($1?$1:256) "x" ($2?$2:256)}')
    cc=$(od -An -tu1 -j$((at + 2)) -N1 "$ico" | tr -d ' ')
    bits=$(od -An -tu2 -j$((at + 6)) -N2 "$ico" | tr -d ' ')
    echo "$wh $cc $bits"
}
[ "$(describe 0)" = "32x32 2 1" ] || fail "first .ico image: $(describe 0)"
[ "$(describe 1)" = "32x32 16 4" ] || fail "second .ico image: $(describe 1)"
[ "$(describe 2)" = "16x16 16 4" ] || fail "third .ico image: $(describe 2)"
for ((i = 3; i < entries; i++)); do
    [ "$(describe "$i" | cut -d' ' -f3)" = 32 ] || fail ".ico image $i: $(describe "$i")"
done

# The Debian package.
make_package() { # make_package FOLDER [VAR=value...]
    (cd "$work" && env -u SOURCE_DATE_EPOCH "${@:2}" cpack -G DEB --config "$build/CPackConfig.cmake" -B "$1" >/dev/null)
}
make_package "$work/pkg" || fail "cpack"
deb=$(ls "$work"/pkg/*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = orvane ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 qt6-qpa-plugins libqt6svg6; do
    grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
# A CJK font, for the Japanese and Korean windows' glyphs, and Qt's Wayland
# plugin, for a Wayland desktop.
recommends=$(dpkg-deb -f "$deb" Recommends)
for wanted in fonts-noto-cjk qt6-wayland; do
    tr ',|' '\n\n' <<<"$recommends" | sed 's/(.*)//; s/ //g' | grep -qx "$wanted" ||
        fail "Recommends lacks $wanted: '$recommends'"
done
listing=$(dpkg-deb -c "$deb")
for file in "${expected[@]}"; do
    grep -q "\.${file#"$work"}\$" <<<"$listing" || fail "the package lacks ${file#"$work"}"
done
# Every package it depends on or recommends exists (installed here or known to apt).
for dependency in $(tr ',' '\n' <<<"$depends, $recommends" | sed 's/(.*)//; s/|.*//; s/ //g'); do
    dpkg-query -W "$dependency" >/dev/null 2>&1 || apt-cache show "$dependency" >/dev/null 2>&1 ||
        fail "depends on $dependency, which no archive knows"
done
# One version everywhere: the package, the newest release of the AppStream
# data and of the changelog, and the program's own (as what(1) reads it).
release=$(grep -o '<release version="[^"]*"' "$share/metainfo/$id.metainfo.xml" | head -n1 | cut -d'"' -f2)
[ "$release" = "$version" ] || fail "newest AppStream release $release, package $version"
changelog=$(zcat "$share/doc/orvane/changelog.gz" | head -n1 | sed -n 's/^orvane (\([^)]*\)).*/\1/p')
[ "$changelog" = "$version" ] || fail "newest changelog entry $changelog, package $version"
# The manual page is dated by the newest release, as the AppStream data is.
date=$(grep -o '<release version="[^"]*" date="[^"]*"' "$share/metainfo/$id.metainfo.xml" | head -n1 | cut -d'"' -f4)
heading=$(zcat "$share/man/man1/orvane.1.gz" | grep '^\.TH ')
[ "$heading" = ".TH ORVANE 1 \"$date\" \"Orvane $version\" \"User Commands\"" ] || fail "manual page heading: $heading"
# Every file of the package is dated noon UTC of that release, or by
# SOURCE_DATE_EPOCH when the environment gives one.
entry_times() {
    { dpkg-deb --ctrl-tarfile "$1" && dpkg-deb --fsys-tarfile "$1"; } | TZ=UTC tar -itv --full-time -f - |
        awk '{print $4 " " $5}' | sort -u | xargs
}
[ "$(entry_times "$deb")" = "$date 12:00:00" ] || fail "package entries dated $(entry_times "$deb")"
make_package "$work/pkg-dated" SOURCE_DATE_EPOCH=1700000000 || fail "cpack with SOURCE_DATE_EPOCH"
dated=$(entry_times "$(ls "$work"/pkg-dated/*.deb)")
[ "$dated" = "2023-11-14 22:13:20" ] || fail "with SOURCE_DATE_EPOCH=1700000000, package entries dated $dated"

dpkg-deb -x "$deb" "$work/root"
own=$(strings -a "$work/root/usr/bin/orvane" | sed -n 's/^@(#)Orvane //p' | sort -u)
[ "$own" = "$version" ] || fail "the program says it is version '$own', the package $version"

# lintian, with no error and no warning. It is not to be run as root, so as
# root it runs as nobody, on a copy of the package that nobody can read.
lint=$work/lintian
mkdir -m 755 "$lint" && cp "$deb" "$lint/" && chmod 644 "$lint"/*.deb
run_lintian=(lintian --fail-on error,warning --display-info --tag-display-limit 0)
if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$work"
    run_lintian=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$lint" TMPDIR="$lint"
        "${run_lintian[@]}")
fi
# From a folder nobody may enter: the build's may be closed to others.
(cd "$lint" && "${run_lintian[@]}" ./*.deb) || fail "lintian"
if ldd "$work/root/usr/bin/orvane" | grep -q 'not found'; then
    fail "unresolved libraries: $(ldd "$work/root/usr/bin/orvane" | grep 'not found')"
fi
# The tool has no command line and runs until its window closes: it must
# still be running after two seconds on the offscreen platform.
status=0
QT_QPA_PLATFORM=offscreen timeout 2 "$work/root/usr/bin/orvane" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the packaged tool ended with status $status"
echo "installed tree, validators, .ico and Debian package all as expected"
