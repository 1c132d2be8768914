#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the installer (argument 1) under Wine (argument 2) as a user
# would, silently, into a scratch copy of the build's Wine prefix
# (argument 3), runs the installed programs once, uninstalls it, and checks
# that the installation left nothing behind: no file, no Start menu entry,
# no registry key or value of its own. Argument 4 is the version, argument 5
# "yes" when the installer holds quellmir.exe, argument 6 then the folder of
# the fonts Qt's offscreen platform draws with.
set -euo pipefail
msi=$1 wine=$2 base_prefix=$3 version=$4 with_windows=$5 font_dir=${6:-}
wineserver=$(dirname "$wine")/wineserver
work=$(mktemp -d "${TMPDIR:-/tmp}/msi-XXXXXX")
export WINEPREFIX=$work/prefix WINEDEBUG=-all
# No Mono or Gecko dialogs; and no winemenubuilder, which would copy the
# Start menu entry into this machine's own menus.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
started=
cleanup() {
    if [ -n "$started" ]; then
        kill "$started" 2>/dev/null || true
        wait "$started" 2>/dev/null || true
    fi
    "$wineserver" --wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Hard links: the prefix's files are only read but the registry and the
# .ini files, which Wine rewrites in place and so are copied, and the build's
# prefix stays as it is. The other Wine tests may remove their temporary
# files in it meanwhile.
if ! cp -al "$base_prefix" "$WINEPREFIX" 2>"$work/copy.log"; then
    ! grep -v 'No such file or directory' "$work/copy.log" | grep -q . \
        || fail "the Wine prefix could not be copied: $(cat "$work/copy.log")"
fi
for file in "$base_prefix"/*.reg "$base_prefix"/drive_c/windows/*.ini; do
    cp --remove-destination "$file" "$WINEPREFIX/${file#"$base_prefix"/}"
done

windows_path() { "$wine" winepath -w "$1" 2>/dev/null; }
unix_path() { "$wine" winepath -u "$1" 2>/dev/null; }
folder_of() { unix_path "$("$wine" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')"; }
install_dir="$(folder_of LOCALAPPDATA)/Programs/Quellmir"
start_menu_entry="$(folder_of APPDATA)/Microsoft/Windows/Start Menu/Programs/Quellmir.lnk"

product_code=$(msiinfo export "$msi" Property | awk -F'\t' '$1 == "ProductCode" { print $2 }')
[ -n "$product_code" ] || fail "the installer has no product code"
# The registry names a product by its code, or by the code's packed form
# (each group's hex digits reversed, the last two groups by byte).
packed_code=$(tr -d '{}' <<<"$product_code" | awk -F- '{
    out = ""
    for (i = 1; i <= 3; ++i) { for (j = length($i); j > 0; --j) out = out substr($i, j, 1) }
    tail = $4 $5
    for (j = 1; j < length(tail); j += 2) out = out substr(tail, j + 1, 1) substr(tail, j, 1)
    print out }')
# What the installation leaves in the prefix: every file and folder but
# Wine's temporary files and Windows Installer's own folders (what is in them
# counts), and every registry line naming the product.
snapshot() {
    "$wineserver" --wait
    (cd "$WINEPREFIX" && find drive_c -path drive_c/windows/temp -prune -o \
        ! -path drive_c/windows/Installer ! -path 'drive_c/users/*/AppData/Roaming/Microsoft/Installer' -print \
        | sort) >"$work/files-$1"
    grep -i -h -e Quellmir -e "$product_code" -e "$packed_code" "$WINEPREFIX"/*.reg | sort >"$work/registry-$1" || true
}

snapshot before
# The window tests share the prefix this one was copied from, and their
# settings and file dialogs' history may name the program too: what counts is
# what the installation adds to that.
! grep -q -i -e "$product_code" -e "$packed_code" "$work/registry-before" \
    || fail "the fresh prefix already lists the product: $(cat "$work/registry-before")"

"$wine" msiexec /i "$(windows_path "$msi")" /qn || fail "msiexec /i exits $?"
snapshot installed
expected=(quellmir-cli.exe LICENSE.txt README.txt licences/SOURCES.txt)
[ "$with_windows" = yes ] && expected+=(quellmir.exe licences/LGPL-3.txt)
for file in "${expected[@]}"; do
    [ -f "$install_dir/$file" ] || fail "$file is not installed into $install_dir"
done
if [ "$with_windows" = yes ]; then
    [ -f "$start_menu_entry" ] || fail "no Start menu entry: $start_menu_entry"
fi
grep -q -i 'Software\\\\Quellmir' "$work/registry-installed" || fail "the installer left no key of its own under HKCU"
grep -q "$packed_code" "$work/registry-installed" || fail "Windows Installer does not list the product"

out=$("$wine" "$(windows_path "$install_dir/quellmir-cli.exe")" --version 2>&1) || fail "the installed quellmir-cli exits $?: $out"
[ "$(tr -d '\r' <<<"$out")" = "quellmir-cli $version" ] || fail "the installed quellmir-cli --version says \"$out\""

if [ "$with_windows" = yes ]; then
    # Offscreen, as Wine passes Qt's variables on only with WINE before their
    # names; Qt's painting log tells when the main window has been drawn.
    mkdir "$work/maps"
    : >"$work/app.log"
    WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR="Z:$font_dir" \
        WINEQT_FORCE_STDERR_LOGGING=1 WINEQT_LOGGING_RULES="qt.widgets.painting=true" \
        "$wine" "$(windows_path "$install_dir/quellmir.exe")" "$(windows_path "$work/maps")" >>"$work/app.log" 2>&1 &
    started=$!
    for _ in $(seq 1200); do
        grep -q '^qt.widgets.painting: Flushing .* of Form1(' "$work/app.log" && break
        kill -0 "$started" 2>/dev/null || fail "the installed quellmir.exe ended before it showed its window: $(grep -v '^qt.widgets' "$work/app.log")"
        sleep 0.1
    done
    grep -q '^qt.widgets.painting: Flushing .* of Form1(' "$work/app.log" \
        || fail "the installed quellmir.exe showed no window in 2 minutes: $(grep -v '^qt.widgets' "$work/app.log")"
    kill "$started"
    wait "$started" 2>/dev/null || true
    started=
fi

"$wine" msiexec /x "$(windows_path "$msi")" /qn || fail "msiexec /x exits $?"
snapshot after
if ! diff -u "$work/files-before" "$work/files-after" >"$work/files-left"; then
    fail "the uninstall leaves files behind: $(grep '^[+-][^+-]' "$work/files-left")"
fi
if ! diff -u "$work/registry-before" "$work/registry-after" >"$work/registry-left"; then
    fail "the uninstall leaves registry entries behind: $(grep '^[+-][^+-]' "$work/registry-left")"
fi
echo "PASS"
