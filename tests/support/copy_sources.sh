# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Sourced by the checks that build the packages twice. Sourcing it gives a
# folder `work`, removed on the way out (scripts/lib/servers.sh), and a build whose dates come from
# the sources alone (no SOURCE_DATE_EPOCH or QT_RCC_SOURCE_DATE_OVERRIDE of
# the caller's).
#
#   fail MESSAGE               says FAIL: MESSAGE and ends the check
#   build_jobs [JOBS]          JOBS, or the number of processors, at most 8
#   copy_sources SOURCE DEST [SHIFT]
#                              a fresh copy of the sources: the files git knows
#                              (with their changes, and new files not yet
#                              added) when SOURCE is a git checkout, else all
#                              but the build folders. Every file gets the time
#                              of the copy, as after a clone, or that time
#                              moved by SHIFT seconds (-86400: a clone made a
#                              day earlier).
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/servers.sh"
orvane_cleanup_on_exit
orvane_make_work
unset SOURCE_DATE_EPOCH QT_RCC_SOURCE_DATE_OVERRIDE

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

build_jobs() {
    local jobs=${1:-$(nproc 2>/dev/null || echo 2)}
    echo $((jobs > 8 ? 8 : jobs))
}

copy_sources() {
    mkdir -p "$2"
    if git -C "$1" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$1" ls-files -z --cached --others --exclude-standard |
            while IFS= read -r -d '' file; do
                [ -e "$1/$file" ] && printf '%s\0' "$file"
            done |
            tar -C "$1" --null -T - -cf - | tar -C "$2" --touch -xf -
    else
        tar -C "$1" --exclude=./build -cf - . | tar -C "$2" --touch -xf -
    fi
    if [ -n "${3:-}" ]; then
        find "$2" -exec touch -h -d "@$(($(date +%s) + $3))" {} +
    fi
}
