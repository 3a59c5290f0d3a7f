#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Orvane developers
# SPDX-License-Identifier: MIT
# Checks the shell helpers that the build scripts and the tests share
# (scripts/lib/), each case in a shell of its own: the clean-up ends what was
# started and removes what was made, on the way out and on TERM too, after
# the steps recorded before; the waits end when their test succeeds or their
# server has ended; a home of one's own is laid out as a user's, its runtime
# folder private; a platform adds to the sanitizers' options only where they
# are set.
#   lib_test.sh SCRIPTS_LIB
set -euo pipefail
lib=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check NAME SCRIPT: SCRIPT, run by bash with the helpers sourced and the
# variable `out` naming a fresh folder, must succeed within 40 seconds (a
# clean-up that waits for a server it did not end would wait for ever).
check() {
    local name=$1 out=$work/$1 status=0
    mkdir "$out"
    (
        cd "$out"
        out=$out lib=$lib timeout 40 bash -c 'set -euo pipefail
            . "$lib/servers.sh"; . "$lib/home.sh"; . "$lib/sanitizers.sh"
            '"$2"
    ) >"$out.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        echo "FAIL [$name] (exit $status):" >&2
        sed 's/^/    /' "$out.log" >&2
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

# A stand-in for a server: runs until ended. (`exec` so that its pid is the
# sleep's own.)
server='(exec sleep 300) & pids+=("$!")'

check cleanup_ends_the_servers_and_removes_the_folders "
    $server; first=\$!
    $server; second=\$!
    orvane_make_work
    [ -d \"\$work\" ]
    mkdir \"\$out/kept\"; temp_dirs+=(\"\$out/kept\")
    step() { kill -0 \$first && kill -0 \$second && [ -d \"\$work\" ] && echo ran >\"\$out/step\"; }
    cleanup_steps+=(step)
    orvane_cleanup
    [ \"\$(cat \"\$out/step\")\" = ran ] || { echo 'the step did not run before the servers ended'; exit 1; }
    ! kill -0 \$first 2>/dev/null || { echo 'the first server runs on'; exit 1; }
    ! kill -0 \$second 2>/dev/null || { echo 'the second server runs on'; exit 1; }
    [ ! -e \"\$work\" ] && [ ! -e \"\$out/kept\" ] || { echo 'a folder was left'; exit 1; }
    [ \${#pids[@]} -eq 0 ] && [ \${#temp_dirs[@]} -eq 0 ] || { echo 'the records were not emptied'; exit 1; }
    . \"\$lib/servers.sh\"
    [ \${#cleanup_steps[@]} -eq 1 ] || { echo 'sourcing again lost the steps'; exit 1; }"

# The script that the next case ends: it records a server and a folder, says
# so in the file ready, and waits.
cat >"$work/ended.sh" <<'EOF'
set -euo pipefail
. "$1/servers.sh"
orvane_cleanup_on_exit
orvane_make_work
(exec sleep 300) &
pids+=("$!")
echo "$! $work" >"$2.tmp"
mv "$2.tmp" "$2"
wait
EOF
check cleanup_on_term "
    bash \"$work/ended.sh\" \"\$lib\" \"\$out/ready\" & script=\$!
    for _ in \$(seq 600); do [ -e \"\$out/ready\" ] || ! kill -0 \$script 2>/dev/null && break; sleep 0.1; done
    read -r server folder <\"\$out/ready\"
    kill -TERM \$script
    status=0; wait \$script || status=\$?
    [ \$status -eq 143 ] || { echo \"the script ended with \$status, not 143\"; exit 1; }
    ! kill -0 \$server 2>/dev/null || { echo 'its server runs on'; exit 1; }
    [ ! -e \"\$folder\" ] || { echo 'its folder was left'; exit 1; }"

check await_returns_once_the_server_answers "
    (sleep 0.5; touch \"\$out/socket\"; exec sleep 300) >\"\$out/log\" 2>&1 & pids+=(\"\$!\")
    orvane_await server \$! \"\$out/log\" test -e \"\$out/socket\"
    orvane_cleanup"

# Once the server has ended the wait tries once more, not for the rest of its time.
check await_fails_when_the_server_ends "
    (echo 'the server cannot start'; exit 3) >\"\$out/log\" 2>&1 & pid=\$!
    wait \$pid || true
    answers() { echo try >>\"\$out/tries\"; test -e \"\$out/socket\"; }
    status=0; orvane_await thing \$pid \"\$out/log\" answers 2>\"\$out/err\" || status=\$?
    [ \$status -ne 0 ] || { echo 'the wait succeeded'; exit 1; }
    [ \$(wc -l <\"\$out/tries\") -le 2 ] || { echo \"it tried \$(wc -l <\"\$out/tries\") times\"; exit 1; }
    grep -qx 'the server cannot start' \"\$out/err\" || { echo 'the log was not shown'; exit 1; }
    grep -qx 'thing did not start' \"\$out/err\" || { echo 'the failure was not named'; exit 1; }"

check wait_until_in_this_script "
    (sleep 0.5; touch \"\$out/done\") &
    orvane_wait_until 30 '' test -e \"\$out/done\"
    ! orvane_wait_until 0 '' false"

check own_home "
    orvane_own_home \"\$out/home\"
    [ \"\$HOME\" = \"\$out/home\" ] && [ \"\$XDG_CONFIG_HOME\" = \"\$out/home/.config\" ] &&
        [ \"\$XDG_CACHE_HOME\" = \"\$out/home/.cache\" ] && [ \"\$XDG_DATA_HOME\" = \"\$out/home/.local/share\" ] &&
        [ \"\$XDG_STATE_HOME\" = \"\$out/home/.local/state\" ] || { env | grep -E '^(HOME|XDG)'; exit 1; }
    for folder in \"\$XDG_CONFIG_HOME\" \"\$XDG_CACHE_HOME\" \"\$XDG_DATA_HOME\" \"\$XDG_STATE_HOME\"; do
        [ -d \"\$folder\" ] || { echo \"\$folder was not made\"; exit 1; }
    done
    [ \"\$(env | grep -cE \"^(HOME|XDG_(CONFIG|CACHE|DATA|STATE)_HOME)=\$out/home\")\" = 5 ] ||
        { echo 'not all of them are exported'; exit 1; }
    mkdir -m 755 \"\$out/runtime\"
    orvane_own_runtime_dir \"\$out/runtime\"
    [ \"\$XDG_RUNTIME_DIR\" = \"\$out/runtime\" ] && [ \"\$(stat -c %a \"\$out/runtime\")\" = 700 ] ||
        { echo \"the runtime folder is \$XDG_RUNTIME_DIR, mode \$(stat -c %a \"\$out/runtime\")\"; exit 1; }
    orvane_own_runtime_dir \"\$out/new/runtime\"
    [ \"\$(stat -c %a \"\$out/new/runtime\")\" = 700 ]"

check home_listing "
    mkdir -p \"\$out/a/z\" \"\$out/b\"; touch \"\$out/a/z/f\" \"\$out/a/B\" \"\$out/b/a\"
    expected=\$(printf '%s\n' \"\$out/a/B\" \"\$out/a/z\" \"\$out/a/z/f\" \"\$out/b/a\")
    [ \"\$(orvane_home_listing \"\$out/b\" \"\$out/missing\" \"\$out/a\")\" = \"\$expected\" ] ||
        { orvane_home_listing \"\$out/b\" \"\$out/missing\" \"\$out/a\"; exit 1; }"

# The sanitizers' options: each case is "VARIABLE=value before | the call |
# the value after" (<unset>: not set).
while IFS='|' read -r before call after; do
    var=${before%%=*}
    value=${before#*=}
    set_before="export $var='$value'"
    [ "$value" != '<unset>' ] || set_before="unset $var"
    check "sanitizers_${call// /_}_${value//[^a-z]/}" "
        unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
        $set_before
        $call
        got=\${$var-<unset>}
        [ \"\$got\" = '$after' ] || { echo \"$var is '\$got', not '$after'\"; exit 1; }
        [ '$after' = '<unset>' ] || bash -c '[ \"\${$var-}\" = \"\$1\" ]' _ '$after' || { echo '$var is not exported'; exit 1; }"
done <<'EOF'
ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1|orvane_sanitizers_on_xcb|detect_leaks=1:strict_string_checks=1:strict_string_checks=0
ASAN_OPTIONS=<unset>|orvane_sanitizers_on_xcb|<unset>
ASAN_OPTIONS=|orvane_sanitizers_on_xcb|
LSAN_OPTIONS=suppressions=x.supp|orvane_sanitizers_on_wayland|suppressions=x.supp:fast_unwind_on_malloc=0
LSAN_OPTIONS=<unset>|orvane_sanitizers_on_wayland|<unset>
ASAN_OPTIONS=abort_on_error=1|orvane_sanitizers_on_wayland|abort_on_error=1
ASAN_OPTIONS=abort_on_error=1|orvane_sanitizer_option ASAN_OPTIONS handle_segv=0|abort_on_error=1:handle_segv=0
ASAN_OPTIONS=<unset>|orvane_sanitizer_option ASAN_OPTIONS handle_segv=0|handle_segv=0
EOF

if [ "$failures" -gt 0 ]; then
    echo "$failures case(s) failed" >&2
    exit 1
fi
echo "every case passed"
