#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Runs a command with a real input method: in a D-Bus session of its own, on
# an X display of its own (Xvfb, with openbox to give the window the
# keyboard), with the IBus daemon and its Anthy and Hangul engines
# (scripts/lib/ibus.sh), and Qt's xcb platform taking IBus's text. Needs no display
# or input method of the caller's; stops everything when the command ends.
#   run_with_ibus.sh COMMAND [ARGS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${ORVANE_IBUS_SESSION:-}" ]; then
    export ORVANE_IBUS_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi
. "$here/../../scripts/lib/xserver.sh"
. "$here/../../scripts/lib/ibus.sh"

orvane_cleanup_on_exit
orvane_make_work

orvane_start_xvfb "$work" 1280x800x24
# No user's settings change the frames, the program or the input method.
orvane_own_home "$work"
orvane_own_runtime_dir "$work"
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
