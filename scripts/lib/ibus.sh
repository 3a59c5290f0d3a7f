# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Sourced by the tests that type through a real input method. What it starts
# is in `pids` (servers.sh), ended on the way out.
#
#   orvane_start_ibus WORK   the IBus daemon with its X input method server
#                            (ibus-daemon --xim), its settings service kept
#                            in memory (ibus-memconf: without one,
#                            ibus-engine-hangul does not start), on the X
#                            display of DISPLAY and the D-Bus session of
#                            DBUS_SESSION_BUS_ADDRESS, both
#                            the caller's own (xserver.sh, and
#                            dbus-run-session); the engines' settings in a
#                            GSettings key file under XDG_CONFIG_HOME, the
#                            caller's own too (home.sh): Anthy starts in
#                            hiragana, Hangul in Hangul. Exports what a Qt
#                            program needs to take the input method
#                            (QT_IM_MODULE=ibus, IBUS_ADDRESS); returns once
#                            the daemon and its panel answer. The panel is
#                            the test's own, scripts/lib/ibus_panel.py (Debian's
#                            python3 with its IBus bindings), which shows nothing and
#                            writes each text cursor location IBus tells it
#                            (where the input method's windows would open)
#                            to the file in ORVANE_IBUS_CURSOR_LOG.
#
# A test chooses the engine (`ibus engine anthy`, `ibus engine hangul`) once
# its window has the keyboard: IBus gives it to the focused input.

. "$(dirname "${BASH_SOURCE[0]}")/servers.sh"

orvane_start_ibus() {
    local work=$1 pid
    # The engines read their settings through GSettings, here from a key
    # file of the test's own, not the user's dconf database.
    export GSETTINGS_BACKEND=keyfile
    gsettings set org.freedesktop.ibus.engine.anthy.common input-mode 0  # hiragana
    gsettings set org.freedesktop.ibus.engine.hangul initial-input-mode hangul
    # Its helpers are GTK programs: none of them meets the accessibility bus.
    export NO_AT_BRIDGE=1
    # The Anthy engine is a script of Debian's own python3, which another
    # python3 first on PATH could not run.
    PATH=/usr/bin:$PATH ibus-daemon --xim --panel=disable --config=/usr/libexec/ibus-memconf --verbose >"$work/ibus.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    orvane_await ibus-daemon "$pid" "$work/ibus.log" orvane_ibus_answers || return 1
    IBUS_ADDRESS=$(ibus address)
    export IBUS_ADDRESS QT_IM_MODULE=ibus
    export ORVANE_IBUS_CURSOR_LOG=$work/ibus-cursor.log
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/ibus_panel.py" "$ORVANE_IBUS_CURSOR_LOG" >"$work/panel.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    orvane_await "the IBus panel" "$pid" "$work/panel.log" test -s "$ORVANE_IBUS_CURSOR_LOG.ready"
}

orvane_ibus_answers() {
    ibus list-engine >/dev/null 2>&1
}
