#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Runs a Windows program of the build once per case on Qt's windows platform,
# as a user's desktop runs it: on an X server (Xvfb) and a fresh Wine prefix
# of its own (Wine's desktop shows windows only on the display its prefix was
# first started with, and the fonts are Wine's, with its fallbacks: Tahoma,
# Windows' dialog font, from fonts-wine). A case is "ARG VAR=value...": the
# program runs with the argument ARG and those locale variables, the others
# of LANGUAGE, LC_ALL, LC_MESSAGES and LANG empty. Fails if any run fails;
# prints each run's QtTest report.
# With --log-pixels, Windows' display scale is that many dots per inch
# (192: 200 %), as a user sets it, on the same 1280x800 screen.
#   run_on_wine_desktop.sh [--log-pixels DPI] PROGRAM CASE...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
log_pixels=
if [ "${1:-}" = --log-pixels ]; then
    log_pixels=$2
    shift 2
fi
. "$here/../../scripts/lib/xserver.sh"
. "$here/../../scripts/lib/wine.sh"
orvane_cleanup_on_exit
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift
orvane_make_work

orvane_start_xvfb "$work" 1280x800x24
orvane_wine_start "$work/wine"
orvane_wine_env "$work/wine"
# Windows' fonts for Chinese, Japanese and Korean, which Wine has not, are
# Wine's names for the host's fonts (found through fontconfig): the fonts
# that Qt falls back to by name for such text (Yu Gothic UI and MS UI Gothic
# first in a Japanese Windows, Gulim in a Korean one, MS UI Gothic in the
# others) for the Noto CJK font of that language. Qt would otherwise take the
# first family that has the glyphs, the Hong Kong forms of Noto Sans CJK.
# MS UI Gothic and Gulim are those of every prefix, as Tahoma, the dialog
# font, is Wine's own (orvane_wine_start).
orvane_wine_registry '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
    '"Yu Gothic UI"="Noto Sans CJK JP"' '"SimSun"="Noto Sans CJK SC"' '"PMingLiU"="Noto Sans CJK TC"'
if [ -n "$log_pixels" ]; then
    # The user's setting, and the machine's, which older Wines read.
    dpi=$(printf '%08x' "$log_pixels")
    orvane_wine_registry '[HKEY_CURRENT_USER\Control Panel\Desktop]' "\"LogPixels\"=dword:$dpi" '' \
        '[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts]' \
        "\"LogPixels\"=dword:$dpi"
fi

cd "$work"
failed=()
n=0
for case in "$@"; do
    n=$((n + 1))
    read -r arg settings <<<"$case"
    echo "== $arg with $settings"
    status=0
    # Wine's own locale is set as the program starts; QtTest writes its
    # report to a file, which the emulator prints.
    env LANGUAGE= LC_ALL= LC_MESSAGES= LANG= $settings QT_QPA_PLATFORM=windows ORVANE_WINE_SHOW_LOG="run-$n.log" \
        timeout 120 "$here/../../packaging/windows/wine-emulator.sh" "$program" "$arg" -o "run-$n.log,txt" || status=$?
    [ "$status" -eq 0 ] || failed+=("$case (exit $status)")
done
if [ "${#failed[@]}" -gt 0 ]; then
    printf 'FAIL: %s\n' "${failed[@]}" >&2
    exit 1
fi
echo "all $n runs passed"
