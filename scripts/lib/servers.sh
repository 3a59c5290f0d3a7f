# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Sourced by the scripts and tests that start servers of their own (X,
# Wayland, IBus, Wine): the one place that waits for them to start and ends
# them on the way out.
#   orvane_await NAME PID LOG TEST...   runs TEST until it succeeds, up to 30
#                            seconds while PID runs (a loaded machine, as in a
#                            parallel test run, can be slow to start a
#                            server); otherwise prints LOG and "NAME did not
#                            start" and fails
#   orvane_wait_until SECONDS PID TEST...   the same wait, up to SECONDS while
#                            PID (empty: this script) runs; fails silently
# The caller records
#   pids             what it started: ended last first, then waited for
#   temp_dirs        folders removed once those have ended
#   cleanup_steps    commands run before either (wine.sh stops its prefixes)
# and calls
#   orvane_cleanup_on_exit   orvane_cleanup on the way out, also on TERM and INT
#   orvane_cleanup           all of the above now, leaving the records empty
#   orvane_make_work         a fresh folder in `work`, in temp_dirs
# Sourcing it again keeps what is recorded.

[ -n "${pids+set}" ] || pids=()
[ -n "${temp_dirs+set}" ] || temp_dirs=()
[ -n "${cleanup_steps+set}" ] || cleanup_steps=()

orvane_wait_until() {
    local seconds=$1 pid=${2:-$$}
    shift 2
    for _ in $(seq $((seconds * 10))); do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    "$@"
}

orvane_await() {
    local name=$1 pid=$2 log=$3
    shift 3
    orvane_wait_until 30 "$pid" "$@" && return 0
    cat "$log" >&2
    echo "$name did not start" >&2
    return 1
}

orvane_cleanup() {
    local step i
    for step in "${cleanup_steps[@]}"; do
        "$step"
    done
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    for i in "${pids[@]}"; do
        wait "$i" 2>/dev/null || true
    done
    pids=()
    [ "${#temp_dirs[@]}" -eq 0 ] || rm -rf "${temp_dirs[@]}"
    temp_dirs=()
}

orvane_cleanup_on_exit() {
    trap orvane_cleanup EXIT
    trap 'exit 143' TERM
    trap 'exit 130' INT
}

orvane_make_work() {
    work=$(mktemp -d)
    temp_dirs+=("$work")
}
