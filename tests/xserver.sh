# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Sourced by the tests that need a real X display of their own. What it
# starts is in `pids` (tests/cleanup.sh), ended on the way out.
#
#   orvane_start_xvfb WORK SCREEN   an X server (Xvfb) on the first free
#                                   display number, SCREEN as WIDTHxHEIGHTxDEPTH;
#                                   exports DISPLAY
#   orvane_start_openbox WORK       a window manager (openbox); returns once it
#                                   manages the screen (give it empty
#                                   XDG_CONFIG_HOME and XDG_CACHE_HOME folders,
#                                   so that no user's settings change the frames)
#
# Each waits up to 30 seconds: a loaded machine (a parallel test run) can be
# slow to start a server, and a missing server fails the test with its log.

. "$(dirname "${BASH_SOURCE[0]}")/cleanup.sh"

orvane_start_xvfb() {
    local work=$1 screen=$2 pid
    # -noreset: an X server resets when its last client leaves, and refuses
    # the clients that connect meanwhile (a helper that looks at the display
    # and leaves, just before the program under test connects).
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    for _ in $(seq 300); do
        [ -s "$work/display" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$work/display" ]; then
        cat "$work/xvfb.log" >&2
        echo "Xvfb did not start" >&2
        return 1
    fi
    DISPLAY=:$(head -n 1 "$work/display")
    export DISPLAY
}

orvane_start_openbox() {
    local work=$1 pid
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    for _ in $(seq 300); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    cat "$work/openbox.log" >&2
    echo "openbox did not start" >&2
    return 1
}
