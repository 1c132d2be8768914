#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the program (argument 1) in the current folder on an X server of its
# own, saves a screenshot of what it shows to argument 2 and ends it. That is
# the main window, or the box the program raises before it when the folder's
# first map cannot be read (the box comes as the window loads, before the
# window is mapped). Prints which of the two it saved.
set -euo pipefail

program=$1 screenshot=$2
if [ -z "${QUELLMIR_ON_XVFB:-}" ]; then
    rm -f "$screenshot"
    # An X server of its own on a display it picks free itself and names on
    # the descriptor given: parallel runs never meet on a guessed number.
    work=$(mktemp -d "${TMPDIR:-/tmp}/screenshot-XXXXXX")
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    exec 3>&-
    trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
    for _ in $(seq 300); do
        grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null && break
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null || { echo "Xvfb gave no display: $(cat "$work/xvfb.log")" >&2; exit 1; }
    status=0
    DISPLAY=:$(cat "$work/display") QUELLMIR_ON_XVFB=1 bash "$0" "$program" "$screenshot" || status=$?
    exit "$status"
fi

xdpyinfo >/dev/null 2>&1 || { echo "the X server does not answer" >&2; exit 1; }

# Whatever platform the caller's session names, this server is X11.
QT_QPA_PLATFORM=xcb "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"; }
# The top-level windows the X server shows whose title starts so; the title
# is matched where it stands, not in the class names after it.
shown() {
    local id
    for id in $(xwininfo -root -tree | awk -v title="$1" \
        '{name = $0; sub(/^ *0x[0-9a-f]+ /, "", name)} index(name, "\"" title) == 1 {print $1}'); do
        viewable "$id" && echo "$id"
    done
    return 0
}
dialog() { xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG; }

window= what=
for _ in $(seq 100); do
    window=$(shown "Quellmir - By " | head -n 1)
    what="the main window"
    [ -n "$window" ] && break
    for window in $(shown 'Quellmir"'); do
        dialog "$window" && break
        window=
    done
    what="the box the program showed before its main window"
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "the program showed no window" >&2; exit 1; }
# Time to paint.
sleep 0.5
import -window "$window" "$screenshot"
echo "$what"
