#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the program (argument 1) with Qt's Wayland platform under Weston, with
# no X display of its own: it starts, shows its main window, takes keys
# (Ctrl+F opens the search window, Escape closes it, Tab and Return open the
# viewer, Escape closes it), and says nothing on standard error, where the centring that
# Wayland does not allow would complain. Saves a screenshot of the main
# window with the viewer to argument 2. Weston runs with its X11 backend on
# an Xvfb of the run's own: its headless backend has no keyboard, and Debian
# ships no module to type on it; xdotool types on Weston's window, and Weston
# hands the keys to the program as a Wayland seat's. What Weston shows is
# read from its scene graph (weston-debug).
set -euo pipefail

program=$1 screenshot=$2
source "$(dirname "$0")/../support/own_display.sh"
require_tools Xvfb xprop weston weston-debug xdotool xwininfo import

begin_run under-weston
fail() {
    echo "FAIL: $*"
    echo "--- the program's output:"
    cat "$work/program.log" 2>/dev/null || true
    echo "--- Weston's scene:"
    scene 2>/dev/null || true
    exit 1
}

use_own_home
start_x_server

# No on-screen keyboard, no panel, no animations: the program's windows
# alone, as they are.
cat >"$work/weston.ini" <<'INI'
[core]
idle-time=0
[input-method]
path=
[shell]
panel-position=none
animation=none
close-animation=none
startup-animation=none
focus-animation=none
INI
export WAYLAND_DISPLAY=quellmir-test
weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 --socket="$WAYLAND_DISPLAY" \
    --config="$work/weston.ini" --debug >"$work/weston.log" 2>&1 &
pids+=($!)
scene() { weston-debug scene-graph 2>/dev/null; }
eventually test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "Weston did not start: $(cat "$work/weston.log")"
weston_window=
weston_shown() {
    weston_window=$(xwininfo -root -children | awk '/"Weston Compositor/ {print $1; exit}')
    [ -n "$weston_window" ]
}
eventually weston_shown || fail "Weston's window did not come"

mkdir "$work/maps"
write_map "$work/maps/alpha.mpr" Alpha SNOW 64 64
# Without DISPLAY, Qt could reach no X server even if it tried.
env -u DISPLAY QT_QPA_PLATFORM=wayland "$program" "$work/maps" >"$work/program.log" 2>&1 &
pids+=($!)
program_pid=${pids[-1]}

shows() { scene | grep -qF "top-level window '$1"; }
eventually shows "Quellmir - By " || fail "the main window did not come"
scene | grep -q "top-level window 'Quellmir - By .* of org.example.Quellmir" \
    || fail "the main window does not name the desktop entry"

# Weston takes the X keyboard's keys for the Wayland seat while its window
# has the X focus.
key() { xdotool windowfocus --sync "$weston_window" key --clearmodifiers "$@"; }
# A click on the main window's title, where Weston gives the keyboard to
# the window clicked.
click_main_window() {
    local place
    place=$(scene | awk "/top-level window 'Quellmir - By /"' {getline; print; exit}')
    [[ $place =~ \(([0-9]+),\ ([0-9]+)\)\ -\>\ \(([0-9]+), ]] || fail "no place of the main window in \"$place\""
    xdotool mousemove --window "$weston_window" 1 1 \
        mousemove --window "$weston_window" $(((BASH_REMATCH[1] + BASH_REMATCH[3]) / 2)) $((BASH_REMATCH[2] + 12)) click 1
}
# On a loaded machine Weston may leave a new window without the keyboard:
# as a user whose keys go nowhere would, the test clicks it.
search_opened() {
    key ctrl+f
    attempts=20 eventually shows "Map Search" && return 0
    click_main_window
    return 1
}
attempts=5 eventually search_opened || fail "Ctrl+F showed no search window"
key Escape
attempts=100 eventually eval '! shows "Map Search"' || fail "Escape did not close the search window"
# The map list has the focus; Tab reaches the status option, then the button.
# Weston gives the keyboard back to no window when a dialog closes, and a
# Wayland client may not take it: the user clicks the main window's title.
click_main_window
key Tab Tab Return
eventually shows 'Quellmir: Source code for map "Alpha."' || fail "Tab, Tab and Return showed no viewer"
import -window root "$screenshot"
key Escape
attempts=100 eventually eval '! shows "Quellmir: Source code"' || fail "Escape did not close the viewer"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
if grep -v '^$' "$work/program.log"; then
    fail "the program complained on standard error"
fi
echo "PASS: under Weston; the screenshot is $screenshot"
