#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Builds the Windows installer and ZIP twice and checks that both are the same
# to the byte: from two copies of the sources in folders of different names
# and lengths, one after the other (so every file time differs), in different
# time zones, with no SOURCE_DATE_EPOCH from outside, each with the Qt for
# Windows and the host's iconrender given. When the ZIPs differ it names the
# files that differ. The build is what the packages need alone.
#   check_reproducible.sh SOURCE_DIR WINDOWS_QT ICONRENDER PACKAGE_NAME [JOBS]   (at most 8 jobs)
set -euo pipefail
source=$(cd "$1" && pwd)
qt=$2
iconrender=$3
name=$4
. "$(dirname "$0")/../support/copy_sources.sh"
jobs=$(build_jobs "${5:-}")

# build_packages SOURCES: the windows preset's build folder, then its packages.
build_packages() {
    local log=$work/$(basename "$1").log
    {
        cmake -S "$1" --preset windows -DORVANE_BUILD_TESTS=OFF -DORVANE_WINDOWS_QT="$qt" \
            -DORVANE_ICONRENDER="$iconrender" &&
            cmake --build "$1/build/windows" -j "$jobs" &&
            cmake --build "$1/build/windows" --target windows_zip &&
            (cd "$1" && cpack --preset windows)
    } >"$log" 2>&1 || { cat "$log" >&2; fail "building the packages in $1"; }
}

first=$work/a
second=$work/sources-in-a-longer-folder
copy_sources "$source" "$first" -86400  # every file a day earlier than the second copy's
TZ=UTC build_packages "$first"
copy_sources "$source" "$second"
TZ=Pacific/Kiritimati build_packages "$second"

for package in "$name.exe" "$name.zip"; do
    for sources in "$first" "$second"; do
        [ -f "$sources/build/windows/$package" ] || fail "$sources made no $package"
    done
    sha256sum "$first/build/windows/$package" "$second/build/windows/$package" | sed "s|$work/||"
done
cmp -s "$first/build/windows/$name.exe" "$second/build/windows/$name.exe" ||
    fail "the two installers differ"
if ! cmp -s "$first/build/windows/$name.zip" "$second/build/windows/$name.zip"; then
    mkdir "$work/x" "$work/y"
    unzip -q "$first/build/windows/$name.zip" -d "$work/x"
    unzip -q "$second/build/windows/$name.zip" -d "$work/y"
    echo "The files that differ:" >&2
    diff -rq "$work/x" "$work/y" | sed "s|$work/[xy]/||g; s/^/  /" >&2 || true
    fail "the two ZIPs differ"
fi
echo "both builds gave the same installer and ZIP to the byte"
