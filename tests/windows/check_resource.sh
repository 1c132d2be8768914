#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The resource built into a Windows program (argument 1, its version
# argument 2): the version strings, the icon Qt gives its windows, and a
# manifest that runs it with the user's rights, per-monitor DPI aware and in
# UTF-8. Read with icoutils' wrestool, which parses the program's resource
# section as Windows does.
set -euo pipefail
program=$1 version=$2
name=$(basename "$program")
fail() { echo "FAIL: $name: $*"; exit 1; }

# The version block is UTF-16: each key, then NULs to the next 32-bit
# boundary, then its value.
wrestool --extract --raw --type=16 "$program" | iconv -c -f UTF-16LE -t UTF-8 | tr '\0' '\n' >"${TMPDIR:-/tmp}/version.$$"
trap 'rm -f "${TMPDIR:-/tmp}/version.$$"' EXIT
has_string() {
    awk -v key="$1" -v value="$2" '
        after_key && $0 == "" { next }
        after_key && ($0 "") == (value "") { found = 1 }
        { after_key = length($0) >= length(key) && substr($0, length($0) - length(key) + 1) == key }
        END { exit !found }' "${TMPDIR:-/tmp}/version.$$"
}
for field in FileVersion ProductVersion; do
    has_string "$field" "$version" || fail "no $field \"$version\" in the version block"
done
has_string OriginalFilename "$name" || fail "the version block names another file"

wrestool --list "$program" | grep -q -- "--type=14 --name='IDI_ICON1'" || fail "no icon group IDI_ICON1"
icons=$(wrestool --list --type=3 "$program" | wc -l)
[ "$icons" -ge 8 ] || fail "$icons icon images, not the 8 sizes of quellmir.ico"

manifests=$(wrestool --list --type=24 "$program")
[ "$(wc -l <<<"$manifests")" -eq 1 ] || fail "not exactly one manifest: $manifests"
grep -q -- "--name=1 " <<<"$manifests" || fail "the manifest is not the one a process starts with: $manifests"
manifest=$(wrestool --extract --raw --type=24 "$program")
for setting in 'level="asInvoker"' '>PerMonitorV2</dpiAwareness>' '>UTF-8</activeCodePage>'; do
    grep -qF "$setting" <<<"$manifest" || fail "the manifest lacks $setting"
done
echo "PASS"
