#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Checks the package lists of the dependency step against what this build
# found: each CMake package of the build's cache (Qt's modules, GoogleTest,
# Google Benchmark) comes from a Debian package that the lists install, or
# that one of them depends on; Qt's from the build list itself, which is all
# that the run command installs. So do Qt's own translations that the build
# compiles in (from the build list) and the CJK font that the tests' Japanese
# and Korean windows draw with.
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
        echo "FAIL: $dir comes from $owner, which the $needed_by leave out" >&2
        failures=$((failures + 1))
    fi
done < <(sed -n 's|^[A-Za-z0-9_]*_DIR:PATH=\(/.*/cmake/[^/]*\)$|\1|p' "$cache")

if [ "$checked" -eq 0 ]; then
    echo "FAIL: no CMake package found in $cache" >&2
    exit 1
fi

# A file that the build or the tests read comes from a package of NAMES, the
# packages of the lists that NEEDED_BY says.
#   owned_by_the_lists FILE NEEDED_BY NAMES
owned_by_the_lists() {
    local file=$1 needed_by=$2 names=$3 owner
    owner=$(dpkg-query -S "$file" 2>/dev/null | head -n1 | cut -d: -f1) || true
    if [ -z "$owner" ]; then
        echo "FAIL: no Debian package holds $file" >&2
        failures=$((failures + 1))
    elif ! grep -qx -- "$owner" <<<"$names"; then
        echo "FAIL: $file comes from $owner, which the $needed_by leave out" >&2
        failures=$((failures + 1))
    else
        checked=$((checked + 1))
    fi
}

# Qt's own translations, which the build compiles in: one for each language
# of the build's Linguist files, from the folder that the build found.
qt_translations=$(sed -n 's|^ORVANE_QT_TRANSLATIONS:PATH=||p' "$cache")
languages=$(sed -n 's|^ORVANE_TS_FILES:INTERNAL=||p' "$cache" | tr ';' '\n' | sed -n 's|.*/orvane_\([^/]*\)\.ts$|\1|p')
if [ -z "$qt_translations" ] || [ -z "$languages" ]; then
    echo "FAIL: $cache names no folder of Qt's translations or no language" >&2
    failures=$((failures + 1))
fi
for language in $languages; do
    owned_by_the_lists "$qt_translations/qtbase_$language.qm" "build list" "$build"
done

# The font that the Japanese and Korean windows of the tests draw with: the
# one fontconfig chooses for the language, which has to hold its glyphs.
for language in ja ko; do
    font=$(fc-match -f '%{file}' ":lang=$language")
    if ! fc-list -f '%{file}\n' ":lang=$language" | grep -qxF -- "$font"; then
        echo "FAIL: no font for $language: fontconfig chooses ${font:-nothing}" >&2
        failures=$((failures + 1))
        continue
    fi
    owned_by_the_lists "$font" "build and test lists" "$all"
done

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "package lists: the $checked CMake packages, Qt translations and fonts of the build and tests are all installed by them"
