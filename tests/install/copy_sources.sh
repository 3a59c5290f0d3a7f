# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Sourced by the checks that build the packages twice.
#
#   copy_sources SOURCE DEST   a fresh copy of the sources: the files git knows
#                              (with their changes, and new files not yet
#                              added) when SOURCE is a git checkout, else all
#                              but the build folders. Every file gets the time
#                              of the copy, as after a clone.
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
}
