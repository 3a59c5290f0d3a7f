# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Sourced by the scripts and tests that need a real X display of their own.
# What it starts is in `pids` (servers.sh), ended on the way out.
#
#   orvane_start_xvfb WORK SCREEN   an X server (Xvfb) on the first free
#                                   display number, SCREEN as WIDTHxHEIGHTxDEPTH;
#                                   exports DISPLAY
#   orvane_start_openbox WORK       a window manager (openbox); returns once it
#                                   manages the screen; it has a home and XDG
#                                   folders of its own below WORK, so that no
#                                   user's settings change the frames and it
#                                   writes nothing into the caller's home
#
#   orvane_use_xcb                  the program under test runs on that
#                                   display, through Qt's xcb platform
#
# Each waits for its server as orvane_await (servers.sh) does.

. "$(dirname "${BASH_SOURCE[0]}")/servers.sh"
. "$(dirname "${BASH_SOURCE[0]}")/home.sh"
. "$(dirname "${BASH_SOURCE[0]}")/sanitizers.sh"

orvane_start_xvfb() {
    local work=$1 screen=$2 pid
    # -noreset: an X server resets when its last client leaves, and refuses
    # the clients that connect meanwhile (a helper that looks at the display
    # and leaves, just before the program under test connects).
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    orvane_await Xvfb "$pid" "$work/xvfb.log" test -s "$work/display" || return 1
    DISPLAY=:$(head -n 1 "$work/display")
    export DISPLAY
}

orvane_start_openbox() {
    local work=$1 pid
    (
        orvane_own_home "$work/openbox"
        exec openbox --sm-disable
    ) >"$work/openbox.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    orvane_await openbox "$pid" "$work/openbox.log" orvane_window_manager_runs
}

orvane_window_manager_runs() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

orvane_use_xcb() {
    export QT_QPA_PLATFORM=xcb
    orvane_sanitizers_on_xcb
}
