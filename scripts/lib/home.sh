# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Sourced by the scripts and tests that give what they run a home of its own,
# so that no user's settings change what it does and it writes nothing into
# the user's home.
#   orvane_own_home DIR          exports HOME=DIR and the XDG folders below
#                                it, laid out as a user's are (.config,
#                                .cache, .local/share, .local/state), and
#                                makes them
#   orvane_own_runtime_dir DIR   exports XDG_RUNTIME_DIR=DIR, made and private
#                                (as the XDG rules want it)
#   orvane_home_listing DIR...   every file and folder below those folders,
#                                sorted; nothing for a folder that is not there

orvane_own_home() {
    export HOME=$1
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache \
        XDG_STATE_HOME=$HOME/.local/state
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
}

orvane_own_runtime_dir() {
    export XDG_RUNTIME_DIR=$1
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
}

orvane_home_listing() {
    local folder
    for folder in "$@"; do
        if [ -d "$folder" ]; then
            find "$folder" -mindepth 1 2>/dev/null || true
        fi
    done | LC_ALL=C sort
}
