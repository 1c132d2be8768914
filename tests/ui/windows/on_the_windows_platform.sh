#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the Windows program (argument 1) under Wine (argument 2) on Qt's
# windows platform, in a Wine prefix of its own (argument 3, made on the
# first run), on an X server of its own with openbox, over a copy of the
# sample maps (argument 4), and drives it with xdotool as a user does: the
# main window shows the folder, a click on Disabled renames the map shown, a
# search for all matches ends in the results view, and the viewer shows a
# map. Each step leaves a screenshot in argument 5 to look at (main.png,
# status.png, search.png, viewer.png). Checks what the files on disk and the
# windows' titles tell, and stops everything it started.
set -euo pipefail

program=$1
wine=$2
prefix=$3
sample_maps=$4
shots=$5
source "$(dirname "$0")/../support/own_display.sh"
require_tools Xvfb openbox xdotool xprop import
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver)

export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Ends the prefix's own processes (the program, Wine's services) before the
# X server and the window manager.
before_ending() { "$wineserver" -k 2>/dev/null || true; }
fail() {
    echo "FAIL: $*"
    cat "$work/program.log" 2>/dev/null || true
    exit 1
}
begin_run on-windows
start_x_server
start_window_manager openbox

# After the X server: Wine's desktop process, which the first Wine program
# of the prefix starts, draws on the display it found then.
if [ ! -f "$prefix/system.reg" ]; then
    "$wine" wineboot --init >/dev/null 2>&1
    "$wineserver" --wait
fi
# Wine's own dialogs ask for this face, which it does not carry.
"$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
    /v 'MS Shell Dlg' /t REG_SZ /d 'DejaVu Sans' /f >/dev/null 2>&1

mkdir "$work/maps"
cp "$sample_maps"/* "$work/maps/"
first=$(cd "$work/maps" && ls | LC_ALL=C sort -f | head -1)
first=${first%.*}

"$wine" "$program" "Z:$work/maps" >"$work/program.log" 2>&1 &
program_pid=$!

window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
shown() { [ -n "$(window_named "$1")" ]; }
gone() { ! shown "$1"; }
geometry() { xdotool getwindowgeometry --shell "$1"; }
# A window's geometry, once it stays put between two looks.
settled() {
    local before
    before=$(geometry "$1")
    sleep 0.2
    [ "$before" = "$(geometry "$1")" ]
}
shot() { import -window root "$shots/$1"; }
# A click at a point of a window's client area, in its pixels.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Wine's first start in a new prefix starts its services too.
attempts=1200 eventually shown '^Quellmir - By' || fail "the main window did not show"
main=$(window_named '^Quellmir - By')
eventually settled "$main" || fail "the main window did not settle"
eval "$(geometry "$main")"
main_height=$HEIGHT
shot main.png

# The window's controls stand where their twips put them (15 to a pixel at
# Wine's 96 DPI), in the central area of 185 pixels below the menu bar.
area_top=$((main_height - 185))
click "$main" 424 $((area_top + 160))
renamed() { [ -e "$work/maps/$first.mps" ] && [ ! -e "$work/maps/$first.mpr" ]; }
eventually renamed || fail "a click on Disabled did not rename $first.mpr to $first.mps"
shot status.png

xdotool windowactivate --sync "$main" key ctrl+f
eventually shown '^Map Search$' || fail "Ctrl+F did not show the search window"
search=$(window_named '^Map Search$')
eventually settled "$search" || fail "the search window did not settle"
# All matches, then Search.
click "$search" 56 96
click "$search" 348 100
eventually gone '^Map Search$' || fail "the search did not end"
shot search.png

click "$main" 132 $((area_top + 168))
eventually shown '^Quellmir: Source code for map' || fail "View Map Source Code did not show the viewer"
viewer=$(window_named '^Quellmir: Source code for map')
eventually settled "$viewer" || fail "the viewer did not settle"
shot viewer.png
xdotool windowactivate --sync "$viewer" key Escape
eventually gone '^Quellmir: Source code for map' || fail "Escape did not close the viewer"

xdotool windowactivate --sync "$main" key ctrl+q
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
eventually ended || fail "Ctrl+Q did not end the program"
wait "$program_pid" || fail "the program ended with status $?"
echo "The screenshots are in $shots"
