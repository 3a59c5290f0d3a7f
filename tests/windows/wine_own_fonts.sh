#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Shows the fault that orvane_wine_fonts (scripts/lib/wine.sh) answers: in a fresh prefix
# Wine loads no Tahoma, though fonts-wine holds it. Fails once Wine loads it
# by itself: then the font path can go, and this test with it. Then checks
# that with the font path Wine draws Tahoma from fonts-wine's file.
set -euo pipefail
. "$(dirname "$0")/../../scripts/lib/wine.sh"
orvane_cleanup_on_exit
orvane_make_work
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
tahoma=$(dpkg-query -L fonts-wine 2>/dev/null | grep '/tahoma\.ttf$' | head -n 1) || true
[ -f "$tahoma" ] || fail "fonts-wine is not installed (scripts/deps.sh installs it with the Windows packages)"

orvane_wine_boot "$work/wine"
orvane_wine_env "$work/wine"
found=$(orvane_wine_tahoma_file)
[ -z "$found" ] || fail "Wine loads Tahoma by itself, from $found: the font path that orvane_wine_fonts
(scripts/lib/wine.sh) gives Wine is no longer needed, and this test can go with it"
echo "Wine by itself loads no Tahoma, though $tahoma is there"
orvane_wine_fonts
found=$(orvane_wine_tahoma_file)
[ "$found" = "$tahoma" ] || fail "with the font path Wine loads Tahoma from \"$found\", not $tahoma"
echo "with the font path Wine loads Tahoma from $found"
