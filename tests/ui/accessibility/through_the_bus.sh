#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the program (argument 1) as a screen reader meets it: on an X server
# of its own with openbox, a session bus and the accessibility bus of
# at-spi2-core, accessibility on, and walks its three windows with pyatspi
# (walk_windows.py). Exits 77 (skipped) with the reason where a bus cannot
# start; a missing tool fails, since ./test installs them all.
set -euo pipefail

# The bus's registry leaves the process that started it: as the processes'
# subreaper (prctl 36), this script takes such orphans in and reaps them, so
# none is left a zombie of the machine's init.
if [ -z "${THROUGH_THE_BUS_REAPS:-}" ]; then
    THROUGH_THE_BUS_REAPS=1 exec /usr/bin/python3 -c \
        'import ctypes, os, sys; ctypes.CDLL(None).prctl(36, 1, 0, 0, 0); os.execvp("bash", ["bash"] + sys.argv[1:])' \
        "$0" "$@"
fi

program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/own_display.sh"
launcher=/usr/libexec/at-spi-bus-launcher
# Debian's python3-pyatspi is for Debian's own Python.
python=/usr/bin/python3

require_tools Xvfb openbox xprop xdotool dbus-daemon dbus-send "$launcher" "$python"
"$python" -c 'import pyatspi' 2>/dev/null || { echo "FAIL: pyatspi is missing (python3-pyatspi)"; exit 1; }

begin_run through-the-bus
# What the buses started and left, taken in: ended and reaped.
after_ending() {
    local orphan
    for orphan in $(pgrep -P $$ || true); do
        kill "$orphan" 2>/dev/null || true
        attempts=50 eventually test ! -e "/proc/$orphan" || true
    done
}
fail() {
    echo "FAIL: $*"
    local log
    for log in xvfb bus launcher wm program; do
        [ -s "$work/$log.log" ] && { echo "--- $log:"; cat "$work/$log.log"; }
    done
    exit 1
}
skip() {
    echo "SKIP: $*"
    exit 77
}

use_own_home
start_x_server

dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" 2>"$work/bus.log" &
pids+=($!)
bus_up() { [ -s "$work/bus" ] || ! kill -0 "${pids[-1]}" 2>/dev/null; }
attempts=300 eventually bus_up
[ -s "$work/bus" ] || skip "the session bus cannot start: $(cat "$work/bus.log")"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=($!)
a11y_bus_up() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}
attempts=300 eventually a11y_bus_up \
    || skip "the accessibility bus cannot start: $(cat "$work/launcher.log")"

start_window_manager openbox

mkdir "$work/maps"
write_map "$work/maps/alpha.mpr" Alpha SNOW 64 64
write_map "$work/maps/beta.mps" Beta TEMPERATE 96 96
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" "$work/maps" >"$work/program.log" 2>&1 &
pids+=($!)

"$python" "$here/walk_windows.py" Alpha || fail "walking the windows"
