#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The committed Windows icon is the one tools/make_windows_icon.sh makes of
# the program's SVG icon today (argument 1: the source folder).
set -euo pipefail
root=$1
made=$(mktemp "${TMPDIR:-/tmp}/icon-XXXXXX.ico")
trap 'rm -f "$made"' EXIT
bash "$root/tools/make_windows_icon.sh" "$made"
cmp -s "$made" "$root/data/windows/quellmir.ico" \
    || { echo "FAIL: data/windows/quellmir.ico is not made from src/ui/shared/quellmir.svg: run tools/make_windows_icon.sh"; exit 1; }
echo "PASS"
