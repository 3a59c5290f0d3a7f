#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Builds the locales that the number-reading test switches to (their decimal
# point is a comma) into a folder of the build, for LOCPATH: no root needed,
# nothing of the system's changes.
#   make_locales.sh DIR
set -euo pipefail
dir=$1
mkdir -p "$dir"
for locale in de_DE fr_FR; do
    [ -e "$dir/$locale.UTF-8/LC_NUMERIC" ] && continue
    # -c: write the locale even where localedef only warns.
    localedef -c -i "$locale" -f UTF-8 "$dir/$locale.UTF-8" || true
    [ -e "$dir/$locale.UTF-8/LC_NUMERIC" ] || {
        echo "could not build $locale.UTF-8 (Debian: the locales package has its sources)" >&2
        exit 1
    }
done
echo "locales built in $dir"
