# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Sourced by scripts/wasm: Qt for WebAssembly, cross-built once from Debian's
# own qt6-base source of exactly the host Qt's version with Debian's
# Emscripten, and kept in the user's cache, keyed by that version, the
# Emscripten and Node packages and the configure options (../qt-build.sh).
#
#   orvane_wasm_emsdk DIR  makes DIR the folder that Qt takes for an Emscripten SDK
#                          and exports EMSDK and EMSCRIPTEN, which Qt's and
#                          Emscripten's CMake files read, for it.
#   orvane_wasm_qt         prints the Qt prefix to use, building it first if needed.

. "$(dirname "${BASH_SOURCE[0]}")/../qt-build.sh"

# Debian's Emscripten runs its JavaScript tools with Debian's acorn, which a
# Node from elsewhere (earlier on PATH) does not look for by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The Emscripten toolchain file that Debian ships.
ORVANE_EMSCRIPTEN_TOOLCHAIN=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

# Qt's configure and its CMake files read the Emscripten version and the
# toolchain file from an SDK's layout: $EMSDK/.emscripten names the
# Emscripten folder relative to $EMSDK, which holds emcc and cmake/. Debian's
# Emscripten is spread over /usr/bin and /usr/share/emscripten, so the SDK is
# a folder of links to it (the /usr/bin tools pick their script by the name
# they are called by).
orvane_wasm_emsdk() {
    local dir=$1
    mkdir -p "$dir/emscripten"
    printf "EMSCRIPTEN_ROOT = 'emscripten'\n" >"$dir/.emscripten"
    local tool
    for tool in emcc em++ emar emranlib; do
        ln -sfn "/usr/bin/$tool" "$dir/emscripten/$tool"
    done
    # Emscripten's toolchain file takes the folder above its own for the
    # Emscripten folder when it finds emranlib.py there.
    ln -sfn /usr/share/emscripten/emranlib.py "$dir/emscripten/emranlib.py"
    ln -sfn /usr/share/emscripten/cmake "$dir/emscripten/cmake"
    export EMSDK=$dir EMSCRIPTEN=$dir/emscripten
}

# The cache folder of every Qt for WebAssembly built, and of the SDK folder.
orvane_wasm_cache() {
    printf '%s\n' "${XDG_CACHE_HOME:-$HOME/.cache}/orvane/qt-wasm"
}

# The configure options besides the toolchain, one a line; @SRC@ stands for
# the source folder. A static Qt without threads (a page then needs no
# cross-origin isolation headers from its server); OpenGL stays on, since
# the WebAssembly platform draws its windows with WebGL. The modules Orvane
# does not use are left out; the third-party libraries are Qt's own. Build
# paths are kept out of the objects; configure and build run with
# SOURCE_DATE_EPOCH the date of the source's Debian changelog.
orvane_wasm_qt_options() {
    orvane_qt_options start
    cat <<'OPTIONS'
-DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
-DBUILD_SHARED_LIBS=OFF
-DQT_HOST_PATH=/usr
-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
-DQT_BUILD_EXAMPLES=OFF
-DQT_BUILD_TESTS=OFF
-DFEATURE_thread=OFF
OPTIONS
    orvane_qt_options modules
    echo -DFEATURE_testlib=OFF
    orvane_qt_options bundled
}

# What the cache key is made of: the Qt source, Emscripten and what it runs
# on, the toolchain file, the options.
orvane_wasm_qt_key_text() {
    orvane_host_qt_source
    echo "SOURCE_DATE_EPOCH from the source's debian/changelog"
    dpkg-query -W -f='${Package} ${Version}\n' emscripten clang-14 lld-14 binaryen nodejs 2>/dev/null || true
    grep -v -E '^[[:space:]]*(#|$)' "$ORVANE_EMSCRIPTEN_TOOLCHAIN"
    orvane_wasm_qt_options
}

orvane_wasm_qt() {
    local root
    root=$(orvane_wasm_cache)
    orvane_wasm_emsdk "$root/emsdk"
    orvane_qt_build WebAssembly "$root" "$(orvane_wasm_qt_key_text)" orvane_wasm_qt_options \
        "$ORVANE_EMSCRIPTEN_TOOLCHAIN" "" "about 3 minutes on 6 cores"
}
