#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the program (argument 1) in the current folder on an X server of its
# own, saves a screenshot of what it shows to argument 2 and ends it. That is
# the main window, or the box the program raises before it when the folder's
# first map cannot be read (the box comes as the window loads, before the
# window is mapped). Prints which of the two it saved.
set -euo pipefail

program=$1 screenshot=$2
# What the inner run exits with when its X server does not answer.
no_server=75
if [ -z "${QUELLMIR_ON_XVFB:-}" ]; then
    rm -f "$screenshot"
    # From a random display on: xvfb-run's own first one (99) is where
    # parallel runs would meet. Two runs that pick the same free display at
    # once leave one without a server, and xvfb-run runs the command all the
    # same: that one tries again on another display.
    for attempt in 1 2 3; do
        status=0
        QUELLMIR_ON_XVFB=1 xvfb-run -a -n $((200 + RANDOM % 700)) -s "-screen 0 1024x768x24" \
            bash "$0" "$program" "$screenshot" || status=$?
        [ "$status" -eq "$no_server" ] || exit "$status"
        echo "no X server answered (attempt $attempt)" >&2
    done
    exit 1
fi

xdpyinfo >/dev/null 2>&1 || exit "$no_server"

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
