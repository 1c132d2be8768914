#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Windows icon data/windows/quellmir.ico from the program's SVG
# icon: the sizes Windows asks for at 100 % to 200 % scaling, as bitmaps, and
# 256 px as PNG, as Windows keeps its large icons. Run it after changing the
# SVG and commit both; the test windows_icon_is_current compares them.
# With an argument, writes the icon there instead.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/data/windows/quellmir.ico}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bitmaps=()
for size in 16 20 24 32 40 48 64; do
    rsvg-convert -w "$size" -h "$size" -o "$work/$size.png" "$root/src/ui/shared/quellmir.svg"
    bitmaps+=("$work/$size.png")
done
rsvg-convert -w 256 -h 256 -o "$work/256.png" "$root/src/ui/shared/quellmir.svg"
icotool --create --output="$out" "${bitmaps[@]}" --raw="$work/256.png"
