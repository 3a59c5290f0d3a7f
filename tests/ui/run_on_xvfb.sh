#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Runs a command on a real X display of its own: an X server (Xvfb) on the
# first free display number, with a window manager (openbox) that frames and
# places windows as on a desktop, and Qt's xcb platform. Needs no display of
# the caller's; stops both servers when the command ends.
#   run_on_xvfb.sh [--screen WIDTHxHEIGHT] [--scale FACTOR] COMMAND [ARGS...]
# The screen is 1280x800 logical pixels unless given; with --scale, Qt
# scales by FACTOR (QT_SCALE_FACTOR) on a screen that many times larger.
set -euo pipefail
. "$(dirname "$0")/../../scripts/lib/xserver.sh"
scale=1 width=1280 height=800
if [ "${1:-}" = --screen ]; then
    IFS=x read -r width height <<<"$2"
    shift 2
fi
if [ "${1:-}" = --scale ]; then
    scale=$2
    shift 2
    export QT_SCALE_FACTOR=$scale
fi
screen=$(awk -v s="$scale" -v w="$width" -v h="$height" 'BEGIN { printf "%dx%d", w * s, h * s }')

orvane_cleanup_on_exit
orvane_make_work

orvane_start_xvfb "$work" "${screen}x24"
# No user's settings change the frames or the program.
orvane_own_home "$work"
orvane_own_runtime_dir "$work"
orvane_start_openbox "$work"

orvane_use_xcb
status=0
"$@" || status=$?
exit "$status"
