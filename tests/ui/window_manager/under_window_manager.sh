#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the program (argument 1) on an X server of its own with a window
# manager (argument 2: openbox or metacity) at a scale (argument 3: the
# QT_SCALE_FACTOR, 1 when not given), and checks what only a real window
# manager shows: the main window's frame is centred at load, within a device
# pixel, and stays where the user moved it when its frame changes later; the
# search window's frame is centred at its first showing, stays where the user
# moved it when they come back from another program, and is centred again
# when they come back to it from its own message box; after a search with
# no match and Cancel, and after a search on a slow drive that ends by itself
# after a click on the main window, the main window is active again; a map
# another program adds shows in the list by itself. Starts and stops its own
# processes on a display its X server picks free, so runs in parallel
# (another build's suite, other users) do not meet.
set -euo pipefail

# A drive that stops answering hangs every process that touches it: the run
# takes mounts of its own where it may, and the last check needs them.
if [ -z "${UNDER_OWN_MOUNTS:-}" ] && unshare --mount --propagation private true 2>/dev/null; then
    UNDER_OWN_MOUNTS=1 exec unshare --mount --propagation private bash "$0" "$@"
fi

program=$1
wm=$2
scale=${3:-1}
source "$(dirname "$0")/../support/own_display.sh"
require_tools Xvfb "$wm" xdotool xwininfo xprop xev

begin_run "under-$wm"
drive=
# A stopped drive is woken first, or ending the processes on it would hang.
before_ending() {
    if [ -n "$drive" ]; then
        kill -CONT "$drive" 2>/dev/null || true
        fusermount3 -uz "$work/drive" 2>/dev/null || true
    fi
}

fail() {
    echo "FAIL: $*"
    cat "$work/program.log" 2>/dev/null || true
    exit 1
}

width=1024 height=768
start_x_server "${width}x${height}"

# This session has no D-Bus; left to look for one, libdbus tries to start one
# through the X server (and leaks its buffer, which fails the program's run
# under the leak checker). A desktop session has its bus.
export DBUS_SESSION_BUS_ADDRESS=disabled:
start_window_manager "$wm"

mkdir "$work/maps"
write_map "$work/maps/alpha.mpr" Alpha TEMPERATE 64 64
write_map "$work/maps/beta.mps" Beta SNOW 96 96
(cd "$work/maps" && QT_SCALE_FACTOR=$scale exec "$program") >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
main_shown() { main=$(window_named '^Quellmir - By '); [ -n "$main" ]; }
eventually main_shown || fail "the main window did not appear"

# The frame from the client's place and size and the frame's extents.
frame_offsets() {
    local info extents
    info=$(xwininfo -id "$1")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    [ -n "$extents" ] || return 1
    IFS=, read -r left right top bottom <<<"$extents"
    x=$(($(awk '/Absolute upper-left X/ {print $4}' <<<"$info") - left))
    y=$(($(awk '/Absolute upper-left Y/ {print $4}' <<<"$info") - top))
    w=$(($(awk '/^ *Width/ {print $2}' <<<"$info") + left + right))
    h=$(($(awk '/^ *Height/ {print $2}' <<<"$info") + top + bottom))
    dx=$((2 * x - (width - w))) dy=$((2 * y - (height - h)))
}
# Within 1 device pixel: twice the distance from centre at most 2. The X
# server and the window manager count in device pixels, whatever the scale.
frame_centred() { frame_offsets "$1" && [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]; }
if ! eventually frame_centred "$main"; then
    fail "the main window's frame ${w}x${h}+${x}+${y} is not centred on the ${width}x${height} screen"
fi

active() { xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# //p'; }
is_active() { [ "$(($(active)))" -eq "$1" ]; }
eventually is_active "$main" || fail "the main window is not active at load"

# The program has handled every event sent to it before now once it has
# stamped the time of an input event that came after them (_NET_WM_USER_TIME
# of the window $1 that took it, or of the window it names for that where the
# window manager supports one), here a lone Shift in the active window.
# Twice, so that what it posted itself on the way has run too.
user_time() {
    local stamped
    stamped=$(xprop -id "$1" _NET_WM_USER_TIME_WINDOW 2>/dev/null | sed -n 's/.*# //p')
    xprop -id "${stamped:-$1}" _NET_WM_USER_TIME | sed -n 's/.* = //p'
}
stamped_since() { [ "$(user_time "$1")" != "$2" ]; }
caught_up() {
    local round before
    for round in 1 2; do
        before=$(user_time "$1")
        xdotool key --clearmodifiers shift
        attempts=300 eventually stamped_since "$1" "$before" || return 1
    done
}

# A window the user moved stays there when the window manager announces
# another frame (as at a change of theme). Only once the program has
# settled the window in its frame: it follows the window manager's changes
# for a moment after load, and a window moved meanwhile is centred again, so
# the move is made again until it stays.
frame_offsets "$main"
moved_x=$((x / 2)) moved_y=$((y / 2))
client_at() { xwininfo -id "$main" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x "," y}'; }
moved_away() { frame_offsets "$main" && [ "$x" -lt $((width / 4)) ]; }
stays_when_its_frame_changes() {
    xdotool windowmove "$main" "$moved_x" "$moved_y"
    eventually moved_away || fail "the main window did not move to the left for the test"
    before=$(client_at)
    IFS=, read -r left right top bottom < <(xprop -id "$main" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    xprop -id "$main" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS "$left,$right,$((top + 6)),$bottom"
    caught_up "$main" || fail "the main window took no key"
    xprop -id "$main" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS "$left,$right,$top,$bottom"
    caught_up "$main" || fail "the main window took no key"
    [ "$(client_at)" = "$before" ]
}
attempts=50 eventually stays_when_its_frame_changes \
    || fail "the main window moved from $before to $(client_at) when its frame changed"

# Search for a map that is not there, then Cancel the box that says so.
xdotool key --clearmodifiers alt+s Return
search_shown() { search=$(window_named '^Map Search$'); [ -n "$search" ] && is_active "$search"; }
eventually search_shown || fail "the search window did not appear"
# A dialog is framed only at its first showing, as the main window at load.
if ! eventually frame_centred "$search"; then
    fail "the search window's frame ${w}x${h}+${x}+${y} is not centred on the ${width}x${height} screen"
fi

# A user who goes to another program and comes back finds the search window
# where they left it; coming back to it from the program's own message box
# centres it again.
search_at() { xwininfo -id "$search" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x "," y}'; }
centred_at=$(search_at)
xdotool windowmove "$search" 10 10
search_moved() { [ "$(search_at)" != "$centred_at" ]; }
eventually search_moved || fail "the search window did not move for the test"
moved_to=$(search_at)
xev -name 'Another program' >/dev/null 2>&1 &
pids+=($!)
other_shown() { other=$(window_named '^Another program$'); [ -n "$other" ]; }
eventually other_shown || fail "the other program's window did not appear"
xdotool windowactivate "$other"
eventually is_active "$other" || fail "the other program's window did not become active"
xdotool windowactivate "$search"
eventually is_active "$search" || fail "the search window did not become active again"
xdotool type --delay 20 'no such map'
xdotool key Return
box_shown() { box=$(active); [ -n "$box" ] && [ "$((box))" -ne "$search" ] && [ "$((box))" -ne "$main" ]; }
eventually box_shown || fail "no box said that nothing matched"
# The program handles the activation before the keys that came after it, and
# the window manager its moves before it maps the box: a move it made of the
# search window on coming back has been made.
[ "$(search_at)" = "$moved_to" ] || fail "coming back from another program moved the search window from $moved_to to $(search_at)"
# Retry: back in the search window, which the box's closing centred again.
xdotool key Return
eventually is_active "$search" || fail "after Retry the search window is not active"
eventually frame_centred "$search" || fail "coming back from the box left the search window at ${x},${y}"
xdotool key Return
eventually box_shown || fail "no box said that nothing matched the second time"
xdotool key Escape
if ! eventually is_active "$main"; then
    fail "after Cancel the active window is $(active), not the main window ($(printf '0x%x' "$main"))"
fi

# Another program adds a map: it shows without F5. The last entry of the list
# is picked and its text opened; the viewer's caption names the map.
(write_map "$work/maps/gamma.mpr" Gamma SNOW 64 64)
pick_last_and_view() {
    xdotool key --clearmodifiers End Tab Tab Return
    viewer=$(window_named '^Quellmir: Source code for map "Gamma\.\"$')
    [ -n "$viewer" ] && return 0
    # Not listed yet, or the wrong map opened: close whatever opened, retry.
    [ "$(($(active)))" -ne "$main" ] && xdotool key --clearmodifiers Escape
    eventually is_active "$main"
    xdotool key --clearmodifiers shift+Tab shift+Tab
    return 1
}
eventually pick_last_and_view || fail "the map another program added did not show in the list"
xdotool key --clearmodifiers Escape
eventually is_active "$main" || fail "the viewer did not close"

# The program ends cleanly through its own menu.
xdotool key --clearmodifiers alt+f x
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
eventually ended || fail "E&xit Program did not end the program"
status=0
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || { cat "$work/program.log"; fail "the program ended with status $status"; }

# A search on a drive slow to answer, and a click on the main window while
# it runs: the search ends by itself with its first match, and the main
# window is active again. Left to themselves, openbox leaves the focus with
# no window, metacity gives it to the other program's; the program takes it
# back. The drive is a bindfs mount whose daemon is stopped meanwhile.
slow_drive_row=skipped
if [ -n "${UNDER_OWN_MOUNTS:-}" ] && command -v bindfs >/dev/null && command -v fusermount3 >/dev/null; then
    mkdir "$work/drive"
    bindfs -f "$work/maps" "$work/drive" >"$work/bindfs.log" 2>&1 &
    drive=$!
    pids+=("$drive")
    eventually mountpoint -q "$work/drive" || fail "bindfs did not mount the maps"
    (cd "$work/drive" && QT_SCALE_FACTOR=$scale exec "$program") >"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    eventually main_shown || fail "the main window did not appear on the slow drive"
    eventually is_active "$main" || fail "the main window is not active at load on the slow drive"
    xdotool key --clearmodifiers alt+s Return
    eventually search_shown || fail "the search window did not appear on the slow drive"
    xdotool type --delay 20 'Beta'
    kill -STOP "$drive"
    xdotool key Return
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xdotool mousemove $((X + 10)) $((Y + HEIGHT - 10)) click 1
    # Within the program's three seconds of patience with a drive: openbox
    # moves the focus at once, metacity leaves it on the search window.
    for attempt in $(seq 10); do
        is_active "$search" || break
        sleep 0.1
    done
    search_running() { [ -n "$(window_named '^Map Search$')" ]; }
    search_running || fail "the search ended on a drive that does not answer"
    kill -CONT "$drive"
    search_ended() { ! search_running; }
    eventually search_ended || fail "the search on the slow drive did not end with its match"
    if ! eventually is_active "$main"; then
        fail "after a search that ended by itself the active window is $(active), not the main window ($(printf '0x%x' "$main"))"
    fi
    xdotool key --clearmodifiers alt+f x
    eventually ended || fail "E&xit Program did not end the program on the slow drive"
    status=0
    wait "$program_pid" || status=$?
    [ "$status" -eq 0 ] || fail "the program on the slow drive ended with status $status"
    slow_drive_row=checked
fi
echo "PASS ($wm, scale $scale): frames centred at their first showing and not later, the search window left where it was by a visit to another program and centred after its box, main window active after Cancel and after a search that ended by itself ($slow_drive_row), a map added elsewhere listed, clean exit"
