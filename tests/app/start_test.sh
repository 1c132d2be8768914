#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program (argument 1, its version argument 2) as a shell starts it:
# --help and --version answer without a display, a mistyped option is a
# usage error with no window, and a folder given, also one named like an
# option after "--", is the folder it opens, with the toolkit's own options
# still taken.
set -euo pipefail

program=$1 version=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/start-XXXXXX")
started=
cleanup() {
    if [ -n "$started" ]; then
        kill "$started" 2>/dev/null || true
        wait "$started" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
# --remember-folder reads the user's settings: these are the test's own.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME"
fail() { echo "FAIL: $*"; exit 1; }

# No display of any kind: a window would end the program with an error.
headless=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
answer() {
    status=0
    "${headless[@]}" "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
}

answer --help
[ "$status" -eq 0 ] || fail "--help exits $status: $(cat "$work/err")"
grep -q -- '--remember-folder' "$work/out" || fail "--help does not show the options: $(cat "$work/out")"
grep -q '^Usage: .*\[folder\]' "$work/out" || fail "--help shows no usage line: $(cat "$work/out")"
answer --version
[ "$status" -eq 0 ] && [ "$(cat "$work/out")" = "Quellmir $version" ] \
    || fail "--version exits $status with \"$(cat "$work/out")\""
for mistyped in --bogus -rf "-platform offscreen --bogus"; do
    # shellcheck disable=SC2086
    answer $mistyped
    [ "$status" -eq 2 ] || fail "$mistyped exits $status, not 2"
    [ ! -s "$work/out" ] || fail "$mistyped writes on standard output: $(cat "$work/out")"
    grep -q "Unknown option" "$work/err" || fail "$mistyped is not told: $(cat "$work/err")"
done

# Opened on a folder: its current directory is that folder once it has
# entered it, while the window shows.
mkdir -p "$work/elsewhere" "$work/my maps" "$work/-style"
opens() {
    local folder=$1
    shift
    (cd "$work/elsewhere" && exec "${headless[@]}" "$program" -platform offscreen "$@") >"$work/log" 2>&1 &
    started=$!
    local attempt
    for attempt in $(seq 300); do
        [ "$(readlink "/proc/$started/cwd" 2>/dev/null)" = "$folder" ] && break
        kill -0 "$started" 2>/dev/null || fail "the program ended when given $*: $(cat "$work/log")"
        sleep 0.1
    done
    [ "$(readlink "/proc/$started/cwd")" = "$folder" ] || fail "given $*, the program is in $(readlink "/proc/$started/cwd")"
    kill "$started"
    wait "$started" 2>/dev/null || true
    started=
}
opens "$work/my maps" "$work/my maps"
opens "$work/my maps" "../my maps"
opens "$work/-style" -- "$work/-style"
opens "$work/-style" --remember-folder -- ../-style
echo "PASS"
