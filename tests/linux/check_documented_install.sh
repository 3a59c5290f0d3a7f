#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Runs the README's "Installing" commands as they stand, in the source tree,
# with the install into a DESTDIR instead of the system ("sudo" left out),
# and checks that they installed the program, its desktop entry, AppStream
# data, icons and manual page.
#   check_documented_install.sh SOURCE_DIR APP_ID
set -euo pipefail
cd "$1"
id=$2
destdir=$(mktemp -d)
trap 'rm -rf "$destdir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The indented command lines of the section, up to the next heading.
mapfile -t commands < <(sed -n '/^## Installing/,/^## /{/^    [a-z]/s/^    //p}' README.md)
[ "${#commands[@]}" -ge 2 ] || fail "README.md's Installing section holds no commands"
for command in "${commands[@]}"; do
    echo "+ $command"
    command=${command#sudo }
    DESTDIR=$destdir bash -c "$command" >"$destdir.log" 2>&1 || { cat "$destdir.log" >&2; fail "$command"; }
done
rm -f "$destdir.log"

prefix=$(sed -n 's/.*--prefix \([^ ]*\).*/\1/p' <<<"${commands[*]}")
root=$destdir${prefix:-/usr/local}
for file in bin/orvane share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/48x48/apps/$id.png share/man/man1/orvane.1.gz; do
    [ -s "$root/$file" ] || fail "the README's commands did not install $file"
done
[ -x "$root/bin/orvane" ] || fail "orvane is not executable"
echo "the README's commands install everything under ${prefix:-/usr/local}"
