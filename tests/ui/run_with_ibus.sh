#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Runs a command with a real input method: in a D-Bus session of its own, on
# an X display of its own (Xvfb, with openbox to give the window the
# keyboard), with the IBus daemon and its Anthy and Hangul engines
# (tests/ibus.sh), and Qt's xcb platform taking IBus's text. Needs no display
# or input method of the caller's; stops everything when the command ends.
#   run_with_ibus.sh COMMAND [ARGS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${ORVANE_IBUS_SESSION:-}" ]; then
    export ORVANE_IBUS_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi
. "$here/../xserver.sh"
. "$here/../ibus.sh"

orvane_cleanup_on_exit
work=$(mktemp -d)
temp_dirs+=("$work")

orvane_start_xvfb "$work" 1280x800x24
# No user's settings change the frames, the program or the input method.
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
orvane_start_openbox "$work"
orvane_start_ibus "$work"

orvane_use_xcb
status=0
"$@" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- the input method's log:" >&2
    cat "$work/ibus.log" >&2
fi
exit "$status"
