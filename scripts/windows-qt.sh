# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Sourced by scripts/windows: Qt for Windows (MinGW-w64), cross-built once from
# Debian's own qt6-base source of exactly the host Qt's version and kept in the
# user's cache, keyed by that version, the compilers, the toolchain file and
# the configure options.
#
#   orvane_windows_qt  prints the Qt prefix to use, building it first if needed.

# The toolchain that Orvane's Windows build takes too: the compilers, where
# headers and libraries are found, the linker flags. A copy of it is kept
# with the Qt built with it.
ORVANE_MINGW_TOOLCHAIN=$(cd "$(dirname "${BASH_SOURCE[0]}")/../cmake" && pwd)/MinGW64.cmake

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
    cat <<'EOF'
-G Ninja
-DCMAKE_BUILD_TYPE=Release
-DCMAKE_C_FLAGS=-ffile-prefix-map=@SRC@=qtbase
-DCMAKE_CXX_FLAGS=-ffile-prefix-map=@SRC@=qtbase
-DBUILD_SHARED_LIBS=ON
-DQT_BUILD_EXAMPLES=OFF
-DQT_BUILD_TESTS=OFF
-DINPUT_opengl=no
-DFEATURE_opengl=OFF
-DFEATURE_opengl_dynamic=OFF
-DFEATURE_dynamicgl=OFF
-DFEATURE_directwrite3=OFF
-DFEATURE_tabletevent=OFF
-DFEATURE_sql=OFF
-DFEATURE_network=OFF
-DFEATURE_dbus=OFF
-DFEATURE_printsupport=OFF
-DFEATURE_concurrent=OFF
-DFEATURE_xml=OFF
-DFEATURE_vulkan=OFF
-DFEATURE_system_zlib=OFF
-DFEATURE_system_png=OFF
-DFEATURE_system_jpeg=OFF
-DFEATURE_system_harfbuzz=OFF
-DFEATURE_system_pcre2=OFF
-DFEATURE_system_freetype=OFF
-DFEATURE_system_doubleconversion=OFF
-DFEATURE_system_textmarkdownreader=OFF
EOF
}

# The host Qt's source package and version, e.g. "qt6-base 6.4.2+dfsg-10".
orvane_host_qt_source() {
    dpkg-query -W -f='${source:Package} ${source:Version}\n' qt6-base-dev
}

# What the cache key is made of: the Qt source, the compilers, what CMake
# reads of the toolchain file (its comments may change), the options.
orvane_windows_qt_key_text() {
    orvane_host_qt_source
    echo "SOURCE_DATE_EPOCH from the source's debian/changelog"
    dpkg-query -W -f='${Package} ${Version}\n' g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev \
        binutils-mingw-w64-x86-64 2>/dev/null || true
    grep -v -E '^[[:space:]]*(#|$)' "$ORVANE_MINGW_TOOLCHAIN"
    orvane_windows_qt_options
}

# Runs apt-get with a private configuration whose sources are the system's own
# with "deb" turned into "deb-src", and whose lists and cache are in $1; the
# system's apt setup is left as it is.
orvane_private_apt() {
    local dir=$1
    shift
    mkdir -p "$dir/sources.list.d" "$dir/lists/partial" "$dir/cache/archives/partial"
    : >"$dir/sources.list"
    if [ -f /etc/apt/sources.list ]; then
        sed -n -E 's/^[[:space:]]*deb([[:space:]])/deb-src\1/p' /etc/apt/sources.list >"$dir/sources.list"
    fi
    local f
    rm -f "$dir"/sources.list.d/*
    for f in /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] && sed -n -E 's/^[[:space:]]*deb([[:space:]])/deb-src\1/p' "$f" >"$dir/sources.list.d/$(basename "$f")"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && sed -E 's/^Types:.*$/Types: deb-src/' "$f" >"$dir/sources.list.d/$(basename "$f")"
    done
    # Downloads run as the invoking user into the private folders.
    apt-get -q \
        -o Dir::Etc::SourceList="$dir/sources.list" \
        -o Dir::Etc::SourceParts="$dir/sources.list.d" \
        -o Dir::State::Lists="$dir/lists" \
        -o Dir::Cache="$dir/cache" \
        -o APT::Sandbox::User="$(id -un)" \
        "$@"
}

# Unpacks the host Qt's own source into $2 (apt checks the .dsc and every file
# against the signed Sources index; dpkg-source applies Debian's patches).
orvane_fetch_qt_source() {
    local cache=$1 dest=$2 pkg version
    read -r pkg version < <(orvane_host_qt_source)
    echo "Fetching Debian's source of $pkg $version"
    local work=$cache/source-download
    rm -rf "$work"
    mkdir -p "$work"
    orvane_private_apt "$cache/apt" update >"$cache/apt-update.log" 2>&1 || {
        cat "$cache/apt-update.log" >&2
        echo "apt-get update with the source lists failed" >&2
        return 1
    }
    (cd "$work" && orvane_private_apt "$cache/apt" source "$pkg=$version") >"$cache/apt-source.log" 2>&1 || {
        cat "$cache/apt-source.log" >&2
        echo "apt-get source $pkg=$version failed" >&2
        return 1
    }
    local unpacked
    unpacked=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    [ -n "$unpacked" ] && [ -f "$unpacked/CMakeLists.txt" ] || {
        echo "The unpacked Qt source is not where apt-get source puts it" >&2
        return 1
    }
    rm -rf "$dest"
    mv "$unpacked" "$dest"
    cp "$work"/*.dsc "$cache/"
    rm -rf "$work"
}

# Runs the long build, printing one progress line that it keeps updating.
orvane_build_with_progress() {
    local log=$1 jobs=$2 build=$3
    local start=$SECONDS status=0
    ninja -C "$build" -j "$jobs" >"$log" 2>&1 &
    local pid=$!
    while kill -0 "$pid" 2>/dev/null; do
        local step
        step=$(grep -o '^\[[0-9]*/[0-9]*\]' "$log" | tail -n 1 || true)
        printf '\r  Qt build %s, %d min %02d s ' "${step:-[starting]}" $(((SECONDS - start) / 60)) \
            $(((SECONDS - start) % 60))
        sleep 5
    done
    wait "$pid" || status=$?
    printf '\n'
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$log" >&2
        echo "The Qt build failed (whole log: $log)" >&2
    fi
    return "$status"
}

# Where the Qt for Windows builds are kept, each in a folder of its own.
orvane_windows_qt_cache() {
    printf '%s\n' "${XDG_CACHE_HOME:-$HOME/.cache}/orvane/qt-windows"
}

orvane_windows_qt() {
    local root
    root=$(orvane_windows_qt_cache)
    local key_text key
    key_text=$(orvane_windows_qt_key_text)
    key=$(sha256sum <<<"$key_text" | cut -c1-16)
    local pkg version
    read -r pkg version < <(orvane_host_qt_source)
    local dir=$root/$version-$key
    if [ -f "$dir/complete" ]; then
        echo "Using the Qt for Windows built before: $dir" >&2
        printf '%s\n' "$dir/install"
        return 0
    fi
    local jobs=${ORVANE_QT_JOBS:-$(nproc 2>/dev/null || echo 2)}
    {
        echo "Building Qt $version for Windows from Debian's source, once: this takes about 6 minutes"
        echo "on 8 cores and 20 on 2 (then it is kept in $dir)."
    } >&2
    rm -rf "$dir"
    mkdir -p "$dir"
    printf '%s\n' "$key_text" >"$dir/key"
    orvane_fetch_qt_source "$dir" "$dir/src" >&2 || return 1
    cp "$ORVANE_MINGW_TOOLCHAIN" "$dir/MinGW64.cmake"
    local options=()
    mapfile -t options < <(orvane_windows_qt_options | sed "s|@SRC@|$dir/src|g")
    options+=("-DCMAKE_TOOLCHAIN_FILE=$dir/MinGW64.cmake" "-DCMAKE_INSTALL_PREFIX=$dir/install")
    # The exact line, for the licence notice that tells how to rebuild these
    # DLLs (it gives the toolchain file's text too).
    printf '%s\n' "$pkg $version" >"$dir/source-version"
    printf 'cmake -S qtbase -B build %s\n' "$(orvane_windows_qt_options | sed 's|@SRC@|qtbase|g' | tr '\n' ' ' |
        sed 's/ $//') -DCMAKE_TOOLCHAIN_FILE=../MinGW64.cmake -DCMAKE_INSTALL_PREFIX=<prefix>" >"$dir/configure-line"
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$dir/src/debian/changelog" -STimestamp)
    export SOURCE_DATE_EPOCH
    # Not the Qt of an earlier build, which the toolchain would add to the search.
    env -u ORVANE_WINDOWS_QT cmake -S "$dir/src" -B "$dir/build" "${options[@]}" >"$dir/configure.log" 2>&1 || {
        tail -n 40 "$dir/configure.log" >&2
        echo "Configuring Qt failed (whole log: $dir/configure.log)" >&2
        return 1
    }
    orvane_build_with_progress "$dir/build.log" "$jobs" "$dir/build" >&2 || return 1
    cmake --install "$dir/build" >"$dir/install.log" 2>&1 || {
        tail -n 20 "$dir/install.log" >&2
        return 1
    }
    # What is kept: the installed Qt, its .dsc, toolchain file and key, the logs.
    rm -rf "$dir/build" "$dir/src"
    touch "$dir/complete"
    echo "Qt for Windows is ready in $dir ($((SECONDS / 60)) min)" >&2
    printf '%s\n' "$dir/install"
}
