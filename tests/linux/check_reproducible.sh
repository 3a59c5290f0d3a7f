#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Builds the Debian package twice, as a distribution verifies it, and checks
# that both are the same to the byte: from two copies of the sources in
# folders of different names and lengths, with build folders of different
# names and depths, one after the other (so every file time differs), in
# different time zones, with no SOURCE_DATE_EPOCH from outside. When they
# differ it names what differs: the archive members, the entries' metadata,
# and each file whose bytes differ. The build is what the package needs alone.
# Both run under umask 022, as package builds usually do: cpack gives the
# .deb's own members the modes of its temporary files, which follow the umask.
#   check_reproducible.sh SOURCE_DIR [BUILD_TYPE] [JOBS]   (at most 8 jobs)
set -euo pipefail
source=$(cd "$1" && pwd)
build_type=${2:-RelWithDebInfo}
. "$(dirname "$0")/../support/copy_sources.sh"
jobs=$(build_jobs "${3:-}")

# build_package SOURCES BUILD_FOLDER PACKAGE_FOLDER
build_package() {
    cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE="$build_type" -DORVANE_BUILD_TESTS=OFF -DORVANE_BUILD_BENCH=OFF \
        >"$work/log" 2>&1 || { cat "$work/log" >&2; fail "configuring $1"; }
    cmake --build "$2" -j "$jobs" >"$work/log" 2>&1 || { cat "$work/log" >&2; fail "building $1"; }
    (cd "$2" && cpack -G DEB -B "$3") >"$work/log" 2>&1 || { cat "$work/log" >&2; fail "cpack in $2"; }
}

first=$work/a
second=$work/sources-in-a-longer-folder
copy_sources "$source" "$first" -86400  # every file a day earlier than the second copy's
(umask 022 && TZ=UTC build_package "$first" "$first/build/default" "$work/package-1")
copy_sources "$source" "$second"
(umask 022 && TZ=Pacific/Kiritimati build_package "$second" "$second/obj-build" "$work/package-2")

one=$(ls "$work"/package-1/*.deb)
two=$(ls "$work"/package-2/*.deb)
[ "$(basename "$one")" = "$(basename "$two")" ] || fail "the packages are named $(basename "$one") and $(basename "$two")"
sha256sum "$one" "$two" | sed "s|$work/||"

# Unpacked, for the names of what differs and for the search of build paths.
unpack() { # unpack DEB FOLDER
    mkdir -p "$2/members" "$2/control" "$2/data"
    (cd "$2/members" && ar x "$1")
    dpkg-deb --ctrl-tarfile "$1" | tar -C "$2/control" -mxf -
    dpkg-deb --fsys-tarfile "$1" | tar -C "$2/data" -mxf -
    {
        ar tv "$1" | sed 's/^/ar: /'
        dpkg-deb --ctrl-tarfile "$1" | tar -tvf - --full-time | sed 's/^/control: /'
        dpkg-deb --fsys-tarfile "$1" | tar -tvf - --full-time | sed 's/^/data: /'
    } >"$2/listing"
}
unpack "$one" "$work/unpacked-1"
unpack "$two" "$work/unpacked-2"

# No folder of either build in any packaged file.
for n in 1 2; do
    for folder in "$first" "$second"; do
        found=$(grep -rlF "$folder" "$work/unpacked-$n/control" "$work/unpacked-$n/data" || true)
        [ -z "$found" ] || fail "package $n names the build folder $folder in: ${found//$work\/unpacked-$n\//}"
    done
done

if ! cmp -s "$one" "$two"; then
    echo "The two packages differ:" >&2
    for member in $(ls "$work/unpacked-1/members"); do
        cmp -s "$work/unpacked-1/members/$member" "$work/unpacked-2/members/$member" ||
            echo "  archive member $member" >&2
    done
    diff "$work/unpacked-1/listing" "$work/unpacked-2/listing" |
        sed -n 's/^< /  entry in package 1: /p; s/^> /  entry in package 2: /p' >&2 || true
    for part in control data; do
        diff -rq "$work/unpacked-1/$part" "$work/unpacked-2/$part" |
            sed "s|$work/unpacked-[12]/||g; s/^/  $part: /" >&2 || true
    done
    fail "the package does not repeat to the byte"
fi
echo "both builds gave the same package to the byte"
