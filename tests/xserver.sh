# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Sourced by the tests that need a real X display of their own. What it
# starts is in `pids` (tests/servers.sh), ended on the way out.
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
# Each waits for its server as orvane_await (tests/servers.sh) does.

. "$(dirname "${BASH_SOURCE[0]}")/servers.sh"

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
    mkdir -p "$work/openbox/config" "$work/openbox/cache" "$work/openbox/data"
    HOME=$work/openbox XDG_CONFIG_HOME=$work/openbox/config XDG_CACHE_HOME=$work/openbox/cache \
        XDG_DATA_HOME=$work/openbox/data openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    orvane_await openbox "$pid" "$work/openbox.log" orvane_window_manager_runs
}

orvane_window_manager_runs() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

orvane_use_xcb() {
    export QT_QPA_PLATFORM=xcb
    # Under AddressSanitizer: libxkbcommon-x11 (which the xcb platform loads)
    # strndup()s counted atom names that are not NUL-terminated, which strict
    # string checks report although strndup reads no further than the count.
    if [ -n "${ASAN_OPTIONS:-}" ]; then
        export ASAN_OPTIONS=$ASAN_OPTIONS:strict_string_checks=0
    fi
}
