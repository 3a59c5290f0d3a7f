#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Checks the package lists of the dependency step against what this build
# found: each CMake package of the build's cache (Qt's modules, GoogleTest,
# Google Benchmark) comes from a Debian package that the lists install, or
# that one of them depends on; Qt's from the build list itself, which is all
# that the run command installs.
#   build_packages_test.sh CMAKE_CACHE DEPS_SH
set -euo pipefail
cache=$1
. "$2"

# The packages named by a list, and those they depend on directly.
with_depends() {
    local pkg
    for pkg in "$@"; do
        echo "$pkg"
        dpkg-query -W -f='${Pre-Depends}, ${Depends}\n' "$pkg" 2>/dev/null | tr ',|' '\n\n' |
            sed -e 's/([^)]*)//g' -e 's/:any//' -e 's/[[:space:]]//g' | sed '/^$/d'
    done | sort -u
}
build=$(with_depends "${ORVANE_BUILD_PACKAGES[@]}")
all=$(with_depends "${ORVANE_BUILD_PACKAGES[@]}" "${ORVANE_TEST_PACKAGES[@]}")

failures=0
checked=0
while IFS= read -r dir; do
    # The package's own configuration file has one owner; the folder may have more.
    config=$(find "$dir" -maxdepth 1 \( -name '*Config.cmake' -o -name '*-config.cmake' \) -print -quit)
    owner=$(dpkg-query -S "${config:-$dir}" 2>/dev/null | head -n1 | cut -d: -f1) || true
    if [ -z "$owner" ]; then
        echo "FAIL: no Debian package holds $dir" >&2
        failures=$((failures + 1))
        continue
    fi
    checked=$((checked + 1))
    case $(basename "$dir") in
    Qt6*) needed_by="build list" names=$build ;;
    *) needed_by="build and test lists" names=$all ;;
    esac
    if ! grep -qx -- "$owner" <<<"$names"; then
        echo "FAIL: $dir comes from $owner, which the $needed_by do not install" >&2
        failures=$((failures + 1))
    fi
done < <(sed -n 's|^[A-Za-z0-9_]*_DIR:PATH=\(/.*/cmake/[^/]*\)$|\1|p' "$cache")

if [ "$checked" -eq 0 ]; then
    echo "FAIL: no CMake package found in $cache" >&2
    exit 1
fi
if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "package lists: the $checked CMake packages of the build are all installed by them"
