# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Sourced by scripts/windows, the Wine emulator of the Windows tests and the
# tests that run Windows programs on a desktop of their own: the one place
# that sets up a Wine run and starts and stops Wine servers.
#
#   orvane_wine_env PREFIX     exports what every Wine run of PREFIX gets: a home
#                              and XDG folders of its own (PREFIX/home, home.sh),
#                              so that nothing lands in the user's, and no menu builder
#                              (it would write desktop entries and icons there)
#   orvane_wine_start PREFIX   makes PREFIX a fresh Windows (or takes it as it
#                              is), with its Wine server running until stopped
#                              and Wine's own fonts (orvane_wine_fonts), and
#                              Noto CJK for the Japanese and Korean dialog
#                              fonts (orvane_wine_cjk_fonts)
#   orvane_wine_boot PREFIX    the same, with Wine's fonts as Wine finds them
#   orvane_wine_stop PREFIX    ends the Windows programs of PREFIX and its server
#   orvane_cleanup_on_exit     on the way out (or TERM, INT) stops every prefix
#                              started, then cleans up as servers.sh does
#                              (the X servers of xserver.sh, `temp_dirs`)
#   orvane_wine_registry LINE...   adds to the registry of the prefix in
#                              WINEPREFIX the keys and values that LINE...
#                              write as a Windows registry file does
#   orvane_wine_tahoma_file    which file Wine draws Tahoma from, empty if none
#
# The functions run in the caller's shell; orvane_wine_start, _boot and
# _stop leave its environment as it was.

. "$(dirname "${BASH_SOURCE[0]}")/servers.sh"
. "$(dirname "${BASH_SOURCE[0]}")/home.sh"
orvane_wine_prefixes=()

orvane_wine_env() {
    export WINEPREFIX=$1
    orvane_own_home "$1/home"
    case ";${WINEDLLOVERRIDES:-};" in
    *";winemenubuilder.exe=d;"*) ;;
    *) export WINEDLLOVERRIDES="winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}" ;;
    esac
    export WINEDEBUG=${WINEDEBUG:--all}
}

orvane_wine_start() {
    orvane_wine_boot "$1" || return 1
    (
        orvane_wine_env "$1"
        orvane_wine_fonts
        orvane_wine_cjk_fonts
    )
}

# The prefix with its server, and Wine's fonts as Wine finds them. The
# server is started persistent (Debian's wineserver otherwise ends as its
# last program does, and the next one starts another); "wineserver -p"
# returns once its socket accepts programs. wineboot makes the prefix a
# Windows, the first time.
orvane_wine_boot() {
    orvane_wine_prefixes+=("$1")
    mkdir -p "$1"
    (
        orvane_wine_env "$1"
        wineserver -p || { echo "no Wine server for $1" >&2; exit 1; }
        wine wineboot --init >/dev/null 2>&1
    )
}

# "wineserver -k" ends the server of the prefix and every program on it;
# "wineserver -w" returns once that server is gone.
orvane_wine_stop() {
    (
        orvane_wine_env "$1"
        wineserver -k 2>/dev/null || true
        wineserver -w 2>/dev/null || true
    )
    local kept=() prefix
    for prefix in "${orvane_wine_prefixes[@]}"; do
        [ "$prefix" = "$1" ] || kept+=("$prefix")
    done
    orvane_wine_prefixes=("${kept[@]}")
}

# Wine's servers first: their programs draw on the X servers in `pids`.
orvane_wine_stop_all() {
    local prefix
    for prefix in "${orvane_wine_prefixes[@]}"; do
        orvane_wine_stop "$prefix"
    done
}
cleanup_steps+=(orvane_wine_stop_all)

# Tahoma, Windows' dialog font (Qt's and the installer's), is Wine's own, from
# fonts-wine (/usr/share/wine/fonts). Debian's Wine 8.0 (8.0~repack-4) looks
# for its own fonts in "<data folder>\../fonts", and opens that as the
# Windows path "\??\Z:\usr\share\wine\../fonts", which names no folder: no
# prefix gets them, and the dialog font falls back to a serif of the host
# (C059). Only where Wine loads no Tahoma is the folder of fonts-wine's
# tahoma.ttf added to Wine's own font path (HKCU\Software\Wine\Fonts, Path).
# The test wine_own_fonts shows the fault, and fails once Wine loads them itself.
orvane_wine_fonts() {
    [ -z "$(orvane_wine_tahoma_file)" ] || return 0
    local tahoma
    tahoma=$(dpkg-query -L fonts-wine 2>/dev/null | grep '/tahoma\.ttf$' | head -n 1)
    [ -n "$tahoma" ] || return 0
    local folder=Z:$(dirname "$tahoma")
    wine reg add 'HKCU\Software\Wine\Fonts' /v Path /t REG_SZ /d "${folder//\//\\}" /f >/dev/null 2>&1
}

# Japanese and Korean Windows draw dialogs in their own fonts, which Wine
# has not: NSIS's Japanese pages ask for MS PGothic, its Korean ones for
# Gulim, and Wine would draw boxes in their place. Wine draws them in Noto
# Sans CJK (fonts-noto-cjk) instead, of the same em-square glyphs, so that
# those pages show as on such a Windows. The names are given as those
# languages write them.
orvane_wine_cjk_fonts() {
    fc-list -q 'Noto Sans CJK JP' || return 0
    orvane_wine_registry '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
        '"ＭＳ Ｐゴシック"="Noto Sans CJK JP"' '"MS PGothic"="Noto Sans CJK JP"' \
        '"MS UI Gothic"="Noto Sans CJK JP"' '"굴림"="Noto Sans CJK KR"' '"Gulim"="Noto Sans CJK KR"'
}

# The lines go into a registry file of UTF-16, as Windows' are, so that a
# name may be in any script.
orvane_wine_registry() {
    local file=$WINEPREFIX/orvane-registry.reg status=0
    printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' "$@" | iconv -f UTF-8 -t UTF-16 >"$file"
    wine reg import "Z:${file//\//\\}" >/dev/null 2>&1 || status=$?
    rm -f "$file"
    return "$status"
}

# Wine's font traces name each face as it loads it, with its file (a Windows
# path, "\\??\\Z:\\usr\\..."); any program that starts Wine's font system
# loads them all.
orvane_wine_tahoma_file() {
    WINEDEBUG=+font wine reg query 'HKCU\Software\Wine\Fonts' 2>&1 | tr -d '\r' |
        sed -n 's/.*Adding face L"Tahoma" in family L"Tahoma" from L"\\\\??\\\\Z:\(.*\)"$/\1/p' |
        head -n 1 | sed 's|\\\\|/|g'
}
