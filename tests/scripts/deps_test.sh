#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Runs the dependency step of the run and test commands against stub apt-get,
# sudo, dpkg-query, id and nproc, on a PATH that holds nothing else, and checks
# which apt calls it makes: none when nothing is missing, one update and one
# install of exactly the missing packages otherwise, through sudo when not
# root, and a message naming the missing packages when not root and no sudo.
#   deps_test.sh DEPS_SH
set -euo pipefail
deps=$(realpath "$1")
bash=$(command -v bash)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL [$case_name]: $*" >&2
    failures=$((failures + 1))
}

# The stubs. Installed packages are the words of $work/installed; every call of
# apt-get and sudo is one line of $work/calls.
mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'EOF'
#!/bin/sh
# dpkg-query -W -f='${Status}' PACKAGE
for pkg; do :; done
if grep -qx -- "$pkg" "$STUB_DIR/installed"; then
    printf 'install ok installed'
elif grep -qx -- "$pkg" "$STUB_DIR/removed"; then
    printf 'deinstall ok config-files'  # removed, its configuration files left
else
    echo "dpkg-query: no packages found matching $pkg" >&2
    exit 1
fi
EOF
cat >"$work/bin/apt-get" <<'EOF'
#!/bin/sh
echo "apt-get $* [DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-}]" >>"$STUB_DIR/calls"
# Without network the package lists cannot be fetched.
[ "$1" != update ] || [ -z "${STUB_OFFLINE:-}" ]
EOF
mkdir "$work/sudo"
cat >"$work/sudo/sudo" <<'EOF'
#!/bin/sh
echo "sudo $1" >>"$STUB_DIR/calls"
exec "$@"
EOF
chmod +x "$work/sudo/sudo"
cat >"$work/bin/id" <<'EOF'
#!/bin/sh
echo "$STUB_UID"
EOF
chmod +x "$work/bin/"*
# The one real tool the stubs use (linked after the chmod, which would follow
# the link to the system's own grep).
ln -s "$(command -v grep)" "$work/bin/grep"

# run_step UID WITH_SUDO INSTALLED PACKAGES...: runs the step, leaves its status
# in $status, its output in $work/out and the calls in $work/calls.
run_step() {
    local uid=$1 with_sudo=$2 installed=$3
    shift 3
    tr ' ' '\n' <<<"$installed" >"$work/installed"
    tr ' ' '\n' <<<"${STUB_REMOVED:-}" >"$work/removed"
    : >"$work/calls"
    local path=$work/bin
    if $with_sudo; then path=$path:$work/sudo; fi
    status=0
    env -i PATH="$path" STUB_DIR="$work" STUB_UID="$uid" STUB_OFFLINE="${STUB_OFFLINE:-}" "$bash" -c \
        '. "$1"; shift; orvane_ensure_packages "$@"' step "$deps" "$@" >"$work/out" 2>&1 || status=$?
}

expect_calls() {
    local expected
    expected=$(printf '%s\n' "$@")
    if [ "$(cat "$work/calls")" != "$expected" ]; then
        fail "apt calls differ; expected:"$'\n'"$expected"$'\n'"made:"$'\n'"$(cat "$work/calls")"
    fi
}

expect_status() {
    [ "$status" -eq "$1" ] || fail "status $status, expected $1; output: $(cat "$work/out")"
}

case_name="nothing missing, root"
run_step 0 true "cmake g++ qt6-base-dev" cmake g++ qt6-base-dev
expect_status 0
expect_calls

case_name="nothing missing, not root, no sudo, offline"
STUB_OFFLINE=1 run_step 1000 false "cmake g++ qt6-base-dev" cmake g++ qt6-base-dev
expect_status 0
expect_calls
[ ! -s "$work/out" ] || fail "says something: $(cat "$work/out")"

case_name="one missing, root"
run_step 0 true "cmake qt6-base-dev" cmake g++ qt6-base-dev
expect_status 0
expect_calls "apt-get update -qq [DEBIAN_FRONTEND=noninteractive]" \
    "apt-get install -y -qq --no-install-recommends g++ [DEBIAN_FRONTEND=noninteractive]"

case_name="one removed with its configuration files left, root"
STUB_REMOVED=g++ run_step 0 true "cmake qt6-base-dev" cmake g++ qt6-base-dev
expect_status 0
expect_calls "apt-get update -qq [DEBIAN_FRONTEND=noninteractive]" \
    "apt-get install -y -qq --no-install-recommends g++ [DEBIAN_FRONTEND=noninteractive]"

case_name="one missing, root, offline"
STUB_OFFLINE=1 run_step 0 true "cmake qt6-base-dev" cmake g++ qt6-base-dev
expect_status 1
expect_calls "apt-get update -qq [DEBIAN_FRONTEND=noninteractive]"

case_name="two missing, not root, sudo"
run_step 1000 true "g++" cmake g++ qt6-base-dev
expect_status 0
expect_calls "sudo apt-get" "apt-get update -qq [DEBIAN_FRONTEND=noninteractive]" \
    "sudo apt-get" "apt-get install -y -qq --no-install-recommends cmake qt6-base-dev [DEBIAN_FRONTEND=noninteractive]"

case_name="two missing, not root, no sudo"
run_step 1000 false "g++" cmake g++ qt6-base-dev
expect_status 1
expect_calls
grep -q "please install cmake qt6-base-dev and run again" "$work/out" ||
    fail "the message does not name the missing packages: $(cat "$work/out")"

# Without dpkg-query or without apt-get this is no Debian-like system: the
# step says what to install and installs nothing.
for absent in apt-get dpkg-query; do
    case_name="no $absent"
    mkdir -p "$work/without-$absent"
    for tool in "$work/bin/"*; do
        [ "$(basename "$tool")" = "$absent" ] || ln -sf "$tool" "$work/without-$absent/"
    done
    : >"$work/calls"
    status=0
    env -i PATH="$work/without-$absent" STUB_DIR="$work" STUB_UID=0 "$bash" -c \
        '. "$1"; shift; orvane_ensure_packages "$@"' step "$deps" cmake g++ >"$work/out" 2>&1 || status=$?
    expect_status 0
    expect_calls
    grep -q "This is not a Debian-like system" "$work/out" || fail "no such message: $(cat "$work/out")"
    grep -q "cmake g++" "$work/out" || fail "the message does not name the packages: $(cat "$work/out")"
done

# The job count: one per processor, two where nproc is missing.
case_name="jobs"
printf '#!/bin/sh\necho 7\n' >"$work/bin/nproc"
chmod +x "$work/bin/nproc"
jobs=$(env -i PATH="$work/bin" "$bash" -c '. "$1"; orvane_jobs' step "$deps")
[ "$jobs" = 7 ] || fail "with nproc saying 7: $jobs"
rm "$work/bin/nproc"
jobs=$(env -i PATH="$work/bin" "$bash" -c '. "$1"; orvane_jobs' step "$deps")
[ "$jobs" = 2 ] || fail "without nproc: $jobs"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "dependency step: all cases passed"
