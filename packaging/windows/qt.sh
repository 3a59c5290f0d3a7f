# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Sourced by scripts/windows: Qt for Windows (MinGW-w64), cross-built once from
# Debian's own qt6-base source of exactly the host Qt's version and kept in the
# user's cache (../qt-build.sh), keyed by that version, the compilers, the
# toolchain file and the configure options.
#
#   orvane_windows_qt        prints the Qt prefix to use, building it first if needed.
#   orvane_windows_qt_cache  prints the folder that holds every Qt for Windows built.

. "$(dirname "${BASH_SOURCE[0]}")/../qt-build.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/deps.sh"

# The toolchain that Orvane's Windows build takes too: the compilers, where
# headers and libraries are found, the linker flags. A copy of it is kept
# with the Qt built with it.
ORVANE_MINGW_TOOLCHAIN=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/MinGW64.cmake

# The configure options besides the toolchain, one a line; @SRC@ stands for
# the source folder, so that the text (and the cache key made of it) does not
# depend on where the cache is. Qt's three Windows choices: no OpenGL (the
# windows platform's GL code does not build without it), no DirectWrite 3
# font database (it does not link with MinGW's headers), no tablet events
# (MinGW has no wintab.h). The modules Orvane does not use are left out; the
# third-party libraries are the ones bundled with Qt. Time stamps (the
# toolchain's linker flags) and build paths are kept out of the DLLs;
# configure and build run with SOURCE_DATE_EPOCH the date of the source's
# Debian changelog (CMake then writes no time into the compressed MIME
# database that Qt6Core.dll holds), so that the DLLs repeat to the byte.
orvane_windows_qt_options() {
    orvane_qt_options start
    cat <<'EOF'
-DBUILD_SHARED_LIBS=ON
-DQT_BUILD_EXAMPLES=OFF
-DQT_BUILD_TESTS=OFF
-DINPUT_opengl=no
-DFEATURE_opengl=OFF
-DFEATURE_opengl_dynamic=OFF
-DFEATURE_dynamicgl=OFF
-DFEATURE_directwrite3=OFF
-DFEATURE_tabletevent=OFF
EOF
    orvane_qt_options modules
    echo -DFEATURE_vulkan=OFF
    orvane_qt_options bundled
}

# What the cache key is made of: the Qt source, the compilers (dpkg-query
# prints them in the order of their names), what CMake reads of the
# toolchain file (its comments may change), the options.
orvane_windows_qt_key_text() {
    orvane_host_qt_source
    echo "SOURCE_DATE_EPOCH from the source's debian/changelog"
    dpkg-query -W -f='${Package} ${Version}\n' $(orvane_mingw_packages key) 2>/dev/null || true
    grep -v -E '^[[:space:]]*(#|$)' "$ORVANE_MINGW_TOOLCHAIN"
    orvane_windows_qt_options
}

# Where the Qt for Windows builds are kept, each in a folder of its own.
orvane_windows_qt_cache() {
    printf '%s\n' "${XDG_CACHE_HOME:-$HOME/.cache}/orvane/qt-windows"
}

orvane_windows_qt() {
    orvane_qt_build Windows "$(orvane_windows_qt_cache)" "$(orvane_windows_qt_key_text)" orvane_windows_qt_options \
        "$ORVANE_MINGW_TOOLCHAIN" MinGW64.cmake "about 6 minutes on 8 cores and 20 on 2"
}
