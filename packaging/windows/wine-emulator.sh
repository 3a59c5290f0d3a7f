#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Runs a Windows program of the cross build through Wine, as CTest's emulator,
# in the prefix WINEPREFIX with what every Wine run gets (scripts/lib/wine.sh:
# a home of its own, no menu builder).
# Wine hands no QT_* variable to a Windows program but turns WINEQT_X into
# QT_X: each QT_* given here is passed on that way. Qt's offscreen platform on
# Windows reads fonts only from QT_QPA_FONTDIR: the DejaVu fonts, as on Linux.
# ORVANE_WINE_SHOW_LOG names a file the program writes its report to, printed
# once it ends.
set -u
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/wine.sh"
orvane_wine_env "${WINEPREFIX:?the Windows tests run in the Wine prefix WINEPREFIX (the windows test preset sets it)}"
for var in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    export "WINE$var=${!var}"
done
: "${WINEQT_QPA_FONTDIR:=Z:/usr/share/fonts/truetype/dejavu}"
export WINEQT_QPA_FONTDIR
if [ -z "${ORVANE_WINE_SHOW_LOG:-}" ]; then
    exec wine "$@"
fi
rm -f "$ORVANE_WINE_SHOW_LOG"
status=0
wine "$@" || status=$?
cat "$ORVANE_WINE_SHOW_LOG" 2>/dev/null || echo "(the program wrote no report to $ORVANE_WINE_SHOW_LOG)"
exit "$status"
