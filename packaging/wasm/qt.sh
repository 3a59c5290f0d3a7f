# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Sourced by scripts/wasm: Qt for WebAssembly, cross-built once from Debian's
# own qt6-base source of exactly the host Qt's version with Debian's
# Emscripten, and kept in the user's cache, keyed by that version, the
# Emscripten and Node packages and the configure options. Fetching the source
# and the build's progress line are the Windows build's (scripts/windows-qt.sh).
#
#   orvane_wasm_emsdk DIR  makes DIR the folder that Qt takes for an Emscripten SDK
#                          and exports EMSDK and EMSCRIPTEN, which Qt's and
#                          Emscripten's CMake files read, for it.
#   orvane_wasm_qt         prints the Qt prefix to use, building it first if needed.

. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/windows-qt.sh"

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
    cat <<'OPTIONS'
-G Ninja
-DCMAKE_BUILD_TYPE=Release
-DCMAKE_C_FLAGS=-ffile-prefix-map=@SRC@=qtbase
-DCMAKE_CXX_FLAGS=-ffile-prefix-map=@SRC@=qtbase
-DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
-DBUILD_SHARED_LIBS=OFF
-DQT_HOST_PATH=/usr
-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
-DQT_BUILD_EXAMPLES=OFF
-DQT_BUILD_TESTS=OFF
-DFEATURE_thread=OFF
-DFEATURE_sql=OFF
-DFEATURE_network=OFF
-DFEATURE_dbus=OFF
-DFEATURE_printsupport=OFF
-DFEATURE_concurrent=OFF
-DFEATURE_xml=OFF
-DFEATURE_testlib=OFF
-DFEATURE_system_zlib=OFF
-DFEATURE_system_png=OFF
-DFEATURE_system_jpeg=OFF
-DFEATURE_system_harfbuzz=OFF
-DFEATURE_system_pcre2=OFF
-DFEATURE_system_freetype=OFF
-DFEATURE_system_doubleconversion=OFF
-DFEATURE_system_textmarkdownreader=OFF
OPTIONS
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
    local key_text key
    key_text=$(orvane_wasm_qt_key_text)
    key=$(sha256sum <<<"$key_text" | cut -c1-16)
    local pkg version
    read -r pkg version < <(orvane_host_qt_source)
    local dir=$root/$version-$key
    orvane_wasm_emsdk "$root/emsdk"
    if [ -f "$dir/complete" ]; then
        echo "Using the Qt for WebAssembly built before: $dir" >&2
        printf '%s\n' "$dir/install"
        return 0
    fi
    local jobs=${ORVANE_QT_JOBS:-$(nproc 2>/dev/null || echo 2)}
    {
        echo "Building Qt $version for WebAssembly from Debian's source, once: this takes about 5 minutes"
        echo "on 6 cores (then it is kept in $dir)."
    } >&2
    rm -rf "$dir"
    mkdir -p "$dir"
    printf '%s\n' "$key_text" >"$dir/key"
    orvane_fetch_qt_source "$dir" "$dir/src" >&2 || return 1
    local options=()
    mapfile -t options < <(orvane_wasm_qt_options | sed "s|@SRC@|$dir/src|g")
    options+=("-DCMAKE_TOOLCHAIN_FILE=$ORVANE_EMSCRIPTEN_TOOLCHAIN" "-DCMAKE_INSTALL_PREFIX=$dir/install")
    # The exact line, for the licence notice that tells how to build this Qt again.
    printf '%s\n' "$pkg $version" >"$dir/source-version"
    printf 'cmake -S qtbase -B build %s\n' "$(orvane_wasm_qt_options | sed 's|@SRC@|qtbase|g' | tr '\n' ' ' |
        sed 's/ $//') -DCMAKE_TOOLCHAIN_FILE=$ORVANE_EMSCRIPTEN_TOOLCHAIN -DCMAKE_INSTALL_PREFIX=<prefix>" \
        >"$dir/configure-line"
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$dir/src/debian/changelog" -STimestamp)
    export SOURCE_DATE_EPOCH
    cmake -S "$dir/src" -B "$dir/build" "${options[@]}" >"$dir/configure.log" 2>&1 || {
        tail -n 40 "$dir/configure.log" >&2
        echo "Configuring Qt failed (whole log: $dir/configure.log)" >&2
        return 1
    }
    orvane_build_with_progress "$dir/build.log" "$jobs" "$dir/build" >&2 || return 1
    cmake --install "$dir/build" >"$dir/install.log" 2>&1 || {
        tail -n 20 "$dir/install.log" >&2
        return 1
    }
    rm -rf "$dir/build" "$dir/src"
    touch "$dir/complete"
    echo "Qt for WebAssembly is ready in $dir ($((SECONDS / 60)) min)" >&2
    printf '%s\n' "$dir/install"
}
