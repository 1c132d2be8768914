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
launcher=/usr/libexec/at-spi-bus-launcher
# Debian's python3-pyatspi is for Debian's own Python.
python=/usr/bin/python3

for tool in Xvfb openbox xdotool dbus-daemon dbus-send "$launcher" "$python"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (./test installs it)"; exit 1; }
done
"$python" -c 'import pyatspi' 2>/dev/null || { echo "FAIL: pyatspi is missing (python3-pyatspi)"; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/through-the-bus-XXXXXX")
pids=()
cleanup() {
    local i orphan
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    # What the buses started and left, taken in: ended and reaped.
    for orphan in $(pgrep -P $$ || true); do
        kill "$orphan" 2>/dev/null || true
        attempts=50 eventually test ! -e "/proc/$orphan" || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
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
eventually() {
    local attempt
    for attempt in $(seq "${attempts:-100}"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$HOME"

# Xvfb picks a free display and names it.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
attempts=300 eventually test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(head -n 1 "$work/display")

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

openbox --sm-disable >"$work/wm.log" 2>&1 &
pids+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# A machine loaded by a whole test run can take long to start it.
attempts=600 eventually wm_running || fail "openbox did not start on $DISPLAY (Xvfb $(kill -0 "${pids[0]}" 2>/dev/null && echo runs || echo ended))"

mkdir "$work/maps"
printf '[Basic]\r\nFormat=2\r\nName=Alpha\r\n\r\n[Map]\r\nTheater=SNOW\r\nX=0\r\nY=0\r\nWidth=64\r\nHeight=64\r\n' \
    >"$work/maps/alpha.mpr"
printf '[Basic]\r\nFormat=2\r\nName=Beta\r\n\r\n[Map]\r\nTheater=TEMPERATE\r\nX=0\r\nY=0\r\nWidth=96\r\nHeight=96\r\n' \
    >"$work/maps/beta.mps"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" "$work/maps" >"$work/program.log" 2>&1 &
pids+=($!)

"$python" "$here/walk_windows.py" Alpha || fail "walking the windows"
