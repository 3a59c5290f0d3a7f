#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# A failed screenshot comparison leaves the rendering to look at: checked
# against a reference that the window does not match, the screenshot program
# fails and names the PNG file it saved, which shows the window.
#   screenshot_failure_test.sh SCREENSHOT_PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A reference that is no image, and one of the window at another font.
printf 'not an image' >"$work/broken.png"
"$program" "$work/other.png" 14
for reference in "$work/broken.png" "$work/other.png"; do
    rm -f "$(dirname "$program")/screenshot_rendered.png"
    status=0
    "$program" --check "$reference" 2>"$work/stderr" || status=$?
    if [ "$status" -ne 1 ]; then
        cat "$work/stderr" >&2
        echo "the comparison with $reference ended with $status, not 1" >&2
        exit 1
    fi
    saved=$(sed -n 's/^it looks as \(.*\) shows$/\1/p' "$work/stderr")
    if [ -z "$saved" ]; then
        cat "$work/stderr" >&2
        echo "the failure names no saved rendering" >&2
        exit 1
    fi
    if ! file "$saved" | grep -q 'PNG image data, 660 x'; then
        echo "$saved is not a rendering of the window: $(file "$saved")" >&2
        exit 1
    fi
done
