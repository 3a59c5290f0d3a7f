# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Sourced by the run, test and lint commands: installs the Debian packages that
# are missing, as root or through sudo, without asking; touches apt only when
# something is missing.

orvane_missing_packages() {
    local pkg missing=()
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    # With nothing missing print nothing at all (printf with no arguments would
    # still print one empty line, read back as one empty package name).
    [ "${#missing[@]}" -eq 0 ] || printf '%s\n' "${missing[@]}"
}

orvane_ensure_packages() {
    if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
        echo "This is not a Debian-like system, so nothing is installed automatically."
        echo "Install these (or your system's equivalents) and run again: CMake 3.25 or newer, a C++20"
        echo "compiler, Qt 6 Widgets and Svg development files, ICU, GoogleTest, Google Benchmark: $*"
        return 0
    fi
    local missing
    mapfile -t missing < <(orvane_missing_packages "$@")
    [ "${#missing[@]}" -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "Not root and no sudo: please install ${missing[*]} and run again." >&2
            return 1
        fi
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq || return 1
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" || return 1
}

# How many jobs a build or a test run uses: one per processor.
orvane_jobs() {
    nproc 2>/dev/null || echo 2
}

# What building the tool needs (qt6-tools-dev: CMake's Qt Linguist functions;
# qt6-l10n-tools: lupdate and lrelease; qt6-translations-l10n: Qt's own
# translations, compiled in; libicu-dev: ICU, which reads romaji typed in the
# Japanese window as kana).
ORVANE_BUILD_PACKAGES=(cmake g++ make pkg-config qt6-base-dev qt6-svg-dev libgl-dev fonts-dejavu-core
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libicu-dev)
# What the test suite needs besides (file: CPack reads the package's binaries
# with it; locales: the sources of the locales the number test builds; Xvfb,
# D-Bus, AT-SPI and its Python client: the accessibility test; reuse and
# lintian: the licence and package checks; openbox and xprop: the layout test
# on a real X display; Orca, speech-dispatcher with its eSpeak NG module and
# xdotool: the screen-reader test; xdotool and setxkbmap (x11-xkb-utils): the
# window test's real X keyboard; fonts-noto-cjk: the Japanese and Korean
# windows; weston and qt6-wayland: the window and layout tests on Wayland, in
# weston's headless compositor through Qt's wayland platform; ibus with its
# ibus-anthy and ibus-hangul engines, gsettings (libglib2.0-bin) for their
# settings and IBus's Python bindings (python3-gi, gir1.2-ibus-1.0) for the
# test's own panel: the window typed into through a real input method;
# qt6-gtk-platformtheme and qt6ct: the platform themes that GNOME and KDE
# desktops bring, which the tests meet as on a contributor's desktop).
ORVANE_TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev clang-format clang-tidy git clang-14 libclang-rt-14-dev
    desktop-file-utils appstream dpkg-dev file locales xvfb dbus-daemon dbus-x11 at-spi2-core python3 python3-pyatspi
    reuse lintian openbox x11-utils x11-xkb-utils orca speech-dispatcher speech-dispatcher-espeak-ng xdotool
    fonts-noto-cjk weston qt6-wayland ibus ibus-anthy ibus-hangul libglib2.0-bin python3-gi gir1.2-ibus-1.0
    qt6-gtk-platformtheme qt6ct)
# Debian's MinGW-w64 packages of the Windows build (one list,
# packaging/windows/mingw-packages), or those of them for USE.
orvane_mingw_packages() {
    local list=${BASH_SOURCE[0]%/*} pkg uses
    [ "$list" != "${BASH_SOURCE[0]}" ] || list=.
    list=$list/../packaging/windows/mingw-packages
    while read -r pkg uses; do
        case $pkg in '' | '#'*) continue ;; esac
        if [ -z "${1:-}" ] || [[ " $uses " == *" $1 "* ]]; then
            printf '%s\n' "$pkg"
        fi
    done <"$list"
}

# What the Windows build and its tests need besides the build packages: the
# MinGW-w64 cross compiler and its runtime, GoogleTest's sources, Ninja for
# Qt's build, apt's source tools for Qt's source, Wine, NSIS and zip for the packages, Xvfb,
# xdotool and xprop (x11-utils) to see the installed program's and the
# installer's windows; fonts-wine: Tahoma, Windows' dialog font, which Wine's
# windows draw with; fonts-noto-cjk: the Japanese and Korean window under Wine.
mapfile -t ORVANE_WINDOWS_PACKAGES < <(orvane_mingw_packages)
ORVANE_WINDOWS_PACKAGES+=(googletest ninja-build dpkg-dev xz-utils wine wine64 nsis zip
    file unzip git xvfb xdotool x11-utils fonts-wine fonts-noto-cjk)
# What the WebAssembly build and its tests need besides the build packages:
# Emscripten (with its clang, lld and binaryen), Ninja for Qt's build, apt's
# source tools for Qt's source, GoogleTest's sources; Chromium, its WebDriver
# and Selenium's Python client, which drive the page as a user would, and PIL,
# which reads the window's pixels from its screenshots;
# fontTools with Brotli, which cut and compress the CJK fonts the page
# carries, from fonts-noto-cjk.
ORVANE_WASM_PACKAGES=(emscripten ninja-build dpkg-dev xz-utils googletest chromium chromium-driver python3-selenium python3-pil
    fonttools python3-brotli fonts-noto-cjk)
