# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Sourced by the tests that need a Wayland compositor of their own. What it
# starts is in `pids` (servers.sh), ended on the way out.
#
#   orvane_start_weston WORK BACKEND WIDTHxHEIGHT SCALE
#                          weston with its desktop shell, which places and
#                          focuses windows as on a desktop, drawn by its pixman
#                          renderer (so that the screen can be grabbed), on a
#                          socket of its own in XDG_RUNTIME_DIR (the caller's
#                          own, home.sh); BACKEND is headless (no display
#                          needed) or x11 (in a window of the X server of
#                          DISPLAY, at its top left corner). The screen is
#                          WIDTHxHEIGHT logical pixels, each SCALE (a whole
#                          number) pixels wide. weston reads no settings and
#                          runs with its debug protocols, so that
#                          weston-screenshooter saves the screen as a PNG in
#                          its working folder. Exports WAYLAND_DISPLAY; returns
#                          once weston takes clients.
#   orvane_use_wayland     the program under test runs on that compositor,
#                          through Qt's wayland platform

. "$(dirname "${BASH_SOURCE[0]}")/servers.sh"
. "$(dirname "${BASH_SOURCE[0]}")/sanitizers.sh"

orvane_start_weston() {
    local work=$1 backend=$2 width=${3%x*} height=${3#*x} scale=$4 socket=orvane-test pid
    # The timeout ends a compositor that outlives its caller (killed itself).
    timeout 900 weston --backend="$backend-backend.so" --use-pixman --width="$width" --height="$height" \
        --scale="$scale" --socket="$socket" --no-config --idle-time=0 --debug >"$work/weston.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    orvane_await weston "$pid" "$work/weston.log" test -S "$XDG_RUNTIME_DIR/$socket" || return 1
    export WAYLAND_DISPLAY=$socket
}

orvane_use_wayland() {
    export QT_QPA_PLATFORM=wayland
    orvane_sanitizers_on_wayland
}
