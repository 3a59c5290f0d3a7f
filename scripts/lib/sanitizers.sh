# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Sourced by the tests that run a sanitized program on a platform of its own.
# The sanitizers' options are those of the asan test preset (CMakePresets.json:
# ASAN_OPTIONS, UBSAN_OPTIONS, LSAN_OPTIONS); a platform adds to them here
# alone what it needs, and nothing where they are not set (a build without
# sanitizers).
#   orvane_sanitizer_option VAR OPTION   appends OPTION to the options in VAR;
#                                        of two options of one name the later wins
#   orvane_sanitizers_on_xcb             what Qt's xcb platform needs
#   orvane_sanitizers_on_wayland         what Qt's wayland platform needs

orvane_sanitizer_option() {
    export "$1=${!1:+${!1}:}$2"
}

# libxkbcommon-x11 (which the xcb platform loads) strndup()s counted atom
# names that are not NUL-terminated, which AddressSanitizer's strict string
# checks report although strndup reads no further than the count.
orvane_sanitizers_on_xcb() {
    [ -z "${ASAN_OPTIONS:-}" ] || orvane_sanitizer_option ASAN_OPTIONS strict_string_checks=0
}

# Full stacks for LeakSanitizer: Qt's Wayland plugin and Mesa's EGL leave a
# few allocations behind at exit, which tests/lsan.supp names by the library
# that made them (their innermost frames are those of a driver that is
# unloaded by then).
orvane_sanitizers_on_wayland() {
    [ -z "${LSAN_OPTIONS:-}" ] || orvane_sanitizer_option LSAN_OPTIONS fast_unwind_on_malloc=0
}
