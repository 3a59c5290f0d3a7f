#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Runs a command as a client of a Wayland compositor of its own: weston's
# headless backend on a 1280x800 screen, drawn by its pixman renderer (so that
# the screen can be grabbed), with weston's desktop shell, which places and
# focuses windows as on a desktop, on a socket and in an XDG_RUNTIME_DIR of
# its own (scripts/lib/weston.sh), and Qt's wayland platform. Needs no display of the caller's; stops
# the compositor when the command ends.
#   run_on_weston.sh [--qt-text-input] [--scale FACTOR | --pointer] COMMAND [ARGS...]
# With --scale, the screen's 1280x800 pixels are scaled by FACTOR (a whole
# number): 640x400 logical pixels at 2 (weston's headless size is logical).
# With --pointer, weston runs instead in a window of an X server of its own
# (its X11 backend, at the X screen's top left corner), whose pointer is
# weston's: the command moves it and clicks through xdotool on DISPLAY, and
# ORVANE_REAL_POINTER is set.
# weston runs with its debug protocols, so that weston-screenshooter, run by
# the command, saves the screen as a PNG in its working folder.
set -euo pipefail
qt_text_input=false
if [ "${1:-}" = --qt-text-input ]; then
    qt_text_input=true
    shift
fi
scale=1
pointer=false
if [ "${1:-}" = --scale ]; then
    scale=$2
    shift 2
elif [ "${1:-}" = --pointer ]; then
    pointer=true
    shift
fi

lib=$(dirname "$0")/../../scripts/lib
. "$lib/xserver.sh"
. "$lib/weston.sh"
orvane_cleanup_on_exit
orvane_make_work
backend=headless
if $pointer; then
    orvane_start_xvfb "$work" 1280x800x24
    backend=x11
    export ORVANE_REAL_POINTER=1
else
    unset DISPLAY
fi

# No user's settings change the compositor or the program.
orvane_own_home "$work"
orvane_own_runtime_dir "$work/runtime"
orvane_start_weston "$work" "$backend" "$((1280 / scale))x$((800 / scale))" "$scale"
orvane_use_wayland
# The desktop stands in for GNOME's, whose compositor also leaves the title
# bar to the program: Qt takes the GTK platform theme, as in a GNOME session
# (qt6-gtk-platformtheme, which every GNOME desktop has), and GNOME's
# interface font, set here: Cantarell 11, 15 pixels at 96 dots per inch. The
# tests compute what they expect from the font they get. (Without that theme
# Qt takes its own GNOME theme; its generic one would make its default font
# before a Wayland screen is known, at 100 dots per inch instead of the
# screen's 96: 13 pixels instead of 12.)
export XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=gtk3 GSETTINGS_BACKEND=keyfile
mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
printf '[org/gnome/desktop/interface]\nfont-name=%s\n' "'Cantarell 11'" >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
# The pointer test clicks the maximise button of Qt's own title bar where
# it stands under Qt's GNOME theme (a GNOME desktop without
# qt6-gtk-platformtheme; on a desktop named GNOME Qt 6.4 takes the GTK theme
# even when asked for "gnome", so the desktop is left unnamed). Under the GTK
# theme a click there does not reach the button.
if $pointer; then
    export QT_QPA_PLATFORMTHEME=gnome
    unset XDG_CURRENT_DESKTOP
fi
# The headless backend has no seat (no keyboard, no pointer), and Qt 6.4's
# Wayland text input, which it uses where the compositor offers text input,
# reads the seat's without looking whether there is one: focusing a control
# or opening a list crashes. The program takes its input methods through
# Qt's compose table instead, as on xcb; with --qt-text-input it keeps Qt's
# own (the test that shows the fault).
if ! $qt_text_input; then
    export QT_IM_MODULE=compose
fi
status=0
"$@" || status=$?
exit "$status"
