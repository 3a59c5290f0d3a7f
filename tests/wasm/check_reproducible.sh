#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Builds the page a second time, from a copy of the sources in a folder of
# another name and length, with a build folder of another name, later, in
# another time zone, with the same Qt, and checks that both page folders are
# the same to the byte: the same files, each with the same bytes, and no
# build folder named in any.
#   check_reproducible.sh SOURCE_DIR PAGE_DIR TOOLCHAIN_FILE ICONRENDER [JOBS]
set -euo pipefail
source=$(cd "$1" && pwd)
page=$(cd "$2" && pwd)
toolchain=$3
iconrender=$4
. "$source/tests/support/copy_sources.sh"
jobs=$(build_jobs "${5:-4}")

copy=$work/sources-in-another-longer-folder
copy_sources "$source" "$copy"
(cd "$copy" && TZ=Pacific/Kiritimati cmake -S . -B "$copy/obj-wasm" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DORVANE_ICONRENDER="$iconrender" -DORVANE_BUILD_BENCH=OFF -DORVANE_BUILD_TESTS=OFF \
    >"$work/log" 2>&1) || { cat "$work/log" >&2; fail "configuring the copy"; }
TZ=Pacific/Kiritimati cmake --build "$copy/obj-wasm" -j "$jobs" --target wasm_page >"$work/log" 2>&1 ||
    { cat "$work/log" >&2; fail "building the copy's page"; }
again=$copy/obj-wasm/page

listing() { (cd "$1" && find . -type f | LC_ALL=C sort); }
diff <(listing "$page") <(listing "$again") >&2 || fail "the two pages hold different files"
differ=0
while IFS= read -r file; do
    if ! cmp -s "$page/$file" "$again/$file"; then
        echo "differs: $file" >&2
        differ=1
    fi
done < <(listing "$page")
[ "$differ" -eq 0 ] || fail "the two pages differ"
for folder in "$source" "$copy"; do
    found=$(grep -rlF "$folder" "$page" "$again" || true)
    [ -z "$found" ] || fail "a page names the build's folder $folder: $found"
done
(cd "$page" && find . -type f | LC_ALL=C sort | xargs sha256sum)
echo "The page repeats to the byte"
