#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Builds the locales that the tests switch to into a folder of the build, for
# LOCPATH: no root needed, nothing of the system's changes. The number-reading
# test takes de_DE and fr_FR (their decimal point is a comma); the accessibility
# tests run the program, and Orca, which speaks its own locale's language, in
# de_DE and ja_JP.
#   make_locales.sh DIR
set -euo pipefail
dir=$1
mkdir -p "$dir"
for locale in de_DE fr_FR ja_JP; do
    [ -e "$dir/$locale.UTF-8/LC_NUMERIC" ] && continue
    # -c: write the locale even where localedef only warns.
    localedef -c -i "$locale" -f UTF-8 "$dir/$locale.UTF-8" || true
    [ -e "$dir/$locale.UTF-8/LC_NUMERIC" ] || {
        echo "could not build $locale.UTF-8 (Debian: the locales package has its sources)" >&2
        exit 1
    }
done
echo "locales built in $dir"
