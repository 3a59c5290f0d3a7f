#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Runs the accessibility test of the real program the way a screen reader
# meets it: in a D-Bus session of its own, with its own X server (Xvfb) and
# AT-SPI bus, on the xcb platform. Needs no display of the caller's.
#   run_atspi_test.sh ORVANE_BINARY [CLIENT_SCRIPT [ARGS...]]
#   run_atspi_test.sh --qtest TEST_BINARY [ARGS...]
# The second form runs a QtTest program itself there, with Qt's AT-SPI
# bridge on and no client on the bus.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
qtest=
if [ "$1" = --qtest ]; then
    qtest=1
else
    binary=$(realpath "$1")
    client=${2:-$here/atspi_test.py}
fi
. "$here/../../scripts/lib/xserver.sh"

if [ -z "${ORVANE_ATSPI_SESSION:-}" ]; then
    export ORVANE_ATSPI_SESSION=1
    exec dbus-run-session -- "$0" "$@"
fi

orvane_cleanup_on_exit
orvane_make_work

# An X server on the first free display number.
orvane_start_xvfb "$work" 1280x800x24

orvane_own_runtime_dir "$work"

# The accessibility bus and its registry, started by D-Bus activation as in a
# desktop session. They are told the display first: the registry synthesizes
# the key and pointer events that clients ask for on it.
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR
dbus-send --session --print-reply --reply-timeout=30000 --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null || { echo "the AT-SPI bus did not start" >&2; exit 1; }

orvane_use_xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_ACCESSIBILITY=1
export NO_AT_BRIDGE=0
status=0
if [ -n "$qtest" ]; then
    "${@:2}" || status=$?
else
    # Debian's own Python, which has the AT-SPI bindings (another python3 may come first on PATH).
    /usr/bin/python3 "$client" "$binary" "${@:3}" || status=$?
fi
exit "$status"
