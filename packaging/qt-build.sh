# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Sourced by the Qt builds of the cross-built platforms (windows/qt.sh,
# wasm/qt.sh): Qt built once from Debian's own qt6-base source of exactly the
# host Qt's version and kept in the user's cache, in a folder named by that
# version and a key made of what the build depends on.
#
#   orvane_host_qt_source  prints the host Qt's source package and version
#   orvane_qt_build PLATFORM CACHE KEY_TEXT OPTIONS TOOLCHAIN KEPT ESTIMATE
#                          prints the Qt prefix to use, building it first if
#                          needed (below)

# The host Qt's source package and version, e.g. "qt6-base 6.4.2+dfsg-10".
orvane_host_qt_source() {
    dpkg-query -W -f='${source:Package} ${source:Version}\n' qt6-base-dev
}

# The configure options that every Qt build has, one a line, in three parts
# that a platform's options take in their places (their order is part of the
# cache key): "start", the generator, the build type and the compilers' flags
# that keep the source folder (@SRC@) out of what they write; "modules", the
# modules Orvane does not use, left out; "bundled", the third-party libraries
# that Qt bundles, taken rather than the system's.
orvane_qt_options() {
    case $1 in
    start) printf '%s' "-G Ninja
-DCMAKE_BUILD_TYPE=Release
-DCMAKE_C_FLAGS=-ffile-prefix-map=@SRC@=qtbase
-DCMAKE_CXX_FLAGS=-ffile-prefix-map=@SRC@=qtbase
" ;;
    modules) printf '%s' "-DFEATURE_sql=OFF
-DFEATURE_network=OFF
-DFEATURE_dbus=OFF
-DFEATURE_printsupport=OFF
-DFEATURE_concurrent=OFF
-DFEATURE_xml=OFF
" ;;
    bundled) printf '%s' "-DFEATURE_system_zlib=OFF
-DFEATURE_system_png=OFF
-DFEATURE_system_jpeg=OFF
-DFEATURE_system_harfbuzz=OFF
-DFEATURE_system_pcre2=OFF
-DFEATURE_system_freetype=OFF
-DFEATURE_system_doubleconversion=OFF
-DFEATURE_system_textmarkdownreader=OFF
" ;;
    esac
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

# orvane_qt_build PLATFORM CACHE KEY_TEXT OPTIONS TOOLCHAIN KEPT ESTIMATE
# prints the prefix of the Qt for PLATFORM ("Windows") kept in
# CACHE/VERSION-KEY, KEY the start of KEY_TEXT's SHA-256, building it there
# first when there is none. OPTIONS names the function that prints the
# configure options besides the toolchain, one a line, @SRC@ standing for the
# source folder (so that the text, and the key made of it, does not depend on
# where the cache is). TOOLCHAIN is the toolchain file; with KEPT a file name,
# a copy of it under that name is kept beside the Qt built with it and the
# build takes the copy. ESTIMATE says how long the build takes. Beside the
# installed Qt (install/) it keeps what the licence notices tell of it:
# source-version, the source package and version, and configure-line, the
# exact configure command in the source's folder named qtbase (with KEPT,
# the toolchain is ../KEPT), and the key, the .dsc and the logs. ORVANE_QT_JOBS
# is the build's number of jobs (every processor's unless given).
orvane_qt_build() {
    local platform=$1 root=$2 key_text=$3 options_fn=$4 toolchain=$5 kept=$6 estimate=$7
    local key pkg version
    key=$(sha256sum <<<"$key_text" | cut -c1-16)
    read -r pkg version < <(orvane_host_qt_source)
    local dir=$root/$version-$key
    if [ -f "$dir/complete" ]; then
        echo "Using the Qt for $platform built before: $dir" >&2
        printf '%s\n' "$dir/install"
        return 0
    fi
    local jobs=${ORVANE_QT_JOBS:-$(nproc 2>/dev/null || echo 2)}
    {
        echo "Building Qt $version for $platform from Debian's source, once: this takes $estimate"
        echo "(then it is kept in $dir)."
    } >&2
    rm -rf "$dir"
    mkdir -p "$dir"
    printf '%s\n' "$key_text" >"$dir/key"
    orvane_fetch_qt_source "$dir" "$dir/src" >&2 || return 1
    local used=$toolchain line=$toolchain
    if [ -n "$kept" ]; then
        cp "$toolchain" "$dir/$kept"
        used=$dir/$kept line=../$kept
    fi
    local options=()
    mapfile -t options < <("$options_fn" | sed "s|@SRC@|$dir/src|g")
    options+=("-DCMAKE_TOOLCHAIN_FILE=$used" "-DCMAKE_INSTALL_PREFIX=$dir/install")
    # The exact line, for the licence notice that tells how to build this Qt again.
    printf '%s\n' "$pkg $version" >"$dir/source-version"
    printf 'cmake -S qtbase -B build %s\n' "$("$options_fn" | sed 's|@SRC@|qtbase|g' | tr '\n' ' ' |
        sed 's/ $//') -DCMAKE_TOOLCHAIN_FILE=$line -DCMAKE_INSTALL_PREFIX=<prefix>" >"$dir/configure-line"
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$dir/src/debian/changelog" -STimestamp)
    export SOURCE_DATE_EPOCH
    # Not the Qt for Windows of an earlier build, which its toolchain would
    # add to the search.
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
    # What is kept: the installed Qt, the records above, the logs.
    rm -rf "$dir/build" "$dir/src"
    touch "$dir/complete"
    echo "Qt for $platform is ready in $dir ($((SECONDS / 60)) min)" >&2
    printf '%s\n' "$dir/install"
}
