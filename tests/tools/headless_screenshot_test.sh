#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the headless screenshot (argument 1) of the program (argument 2) on a
# folder of two maps (argument 3: readable, or first_map_unreadable) and
# checks that it saved a picture of what the program showed first.
set -euo pipefail

screenshot_tool=$1 program=$2 folder=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/screenshot-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/maps"
map() { printf '[Basic]\r\nFormat=2\r\nName=%s\r\n\r\n[Map]\r\nTheater=SNOW\r\nX=0\r\nY=0\r\nWidth=64\r\nHeight=64\r\n' "$1"; }
case $folder in
readable) map First >"$work/maps/a_first.mpr"; expected="the main window" ;;
*) printf 'no header at all\r\n' >"$work/maps/a_first.mpr"; expected="the box" ;;
esac
map Second >"$work/maps/b_second.mps"

shown=$(cd "$work/maps" && bash "$screenshot_tool" "$program" "$work/shot.png") \
    || { echo "FAIL: no screenshot ($shown)"; exit 1; }
[[ $shown == "$expected"* ]] || { echo "FAIL: a screenshot of \"$shown\", not of $expected"; exit 1; }
size=$(identify -format '%wx%h' "$work/shot.png")
# The main window is 7095 twips wide, the box as wide as its text.
width=${size%x*}
case $folder in
readable) [ "$width" -eq 473 ] || { echo "FAIL: the main window's picture is $size"; exit 1; } ;;
*) [ "$width" -ne 473 ] && [ "$width" -gt 100 ] || { echo "FAIL: the box's picture is $size"; exit 1; } ;;
esac
echo "PASS: $shown, $size"
