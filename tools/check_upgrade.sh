#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The upgrade from the single package quellmir 1.00, which held both
# programs, to the two packages (arguments: the quellmir-cli and the quellmir
# .deb), with dpkg in a root folder of its own, so the machine's own packages
# are never touched: the old package is installed, then the new two at once,
# as apt installs them; each file then belongs to the new package that holds
# it, and removing quellmir leaves quellmir-cli working. The old package is
# made here from the new ones' files, laid out as 1.00 laid them out.
# Neither dependencies nor the machine's libraries are asked for.
set -euo pipefail

cli_deb=$(realpath "$1") desktop_deb=$(realpath "$2")
work=$(mktemp -d "${TMPDIR:-/tmp}/upgrade-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

old=$work/old
dpkg-deb -x "$cli_deb" "$old"
dpkg-deb -x "$desktop_deb" "$old"
rm -r "$old/usr/share/doc/quellmir-cli"
mv "$old/usr/share/doc/quellmir/changelog.Debian.gz" "$old/usr/share/doc/quellmir/changelog.gz"
mkdir "$old/DEBIAN"
cat >"$old/DEBIAN/control" <<CONTROL
Package: quellmir
Version: 1.00
Architecture: $(dpkg-deb -f "$desktop_deb" Architecture)
Maintainer: $(dpkg-deb -f "$desktop_deb" Maintainer)
Description: desktop tool for the map files of a game
 The single package of 1.00, with both programs.
CONTROL
dpkg-deb --root-owner-group --build "$old" "$work/quellmir_1.00.deb" >/dev/null

root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status"
in_root() { dpkg --root="$root" --force-depends --force-not-root "$@"; }
in_root -i "$work/quellmir_1.00.deb" >"$work/log" 2>&1 || fail "the old package does not install: $(cat "$work/log")"
# quellmir-cli first, whose files the old quellmir still holds; apt lets
# dpkg deconfigure what a package being unpacked breaks.
in_root --auto-deconfigure -i "$cli_deb" "$desktop_deb" >"$work/log" 2>&1 \
    || fail "the upgrade fails: $(cat "$work/log")"

for package in quellmir quellmir-cli; do
    status=$(dpkg-query --root="$root" -W -f='${db:Status-Status} ${Version}' "$package")
    [ "$status" = "installed $(dpkg-deb -f "$cli_deb" Version)" ] || fail "$package is \"$status\" after the upgrade"
done
owner() { dpkg-query --root="$root" -S "$1" 2>/dev/null | cut -d: -f1; }
for file in /usr/bin/quellmir-cli /usr/share/man/man1/quellmir-cli.1.gz \
    /usr/share/bash-completion/completions/quellmir-cli; do
    [ "$(owner "$file")" = quellmir-cli ] || fail "$file belongs to \"$(owner "$file")\", not quellmir-cli"
done
[ "$(owner /usr/bin/quellmir)" = quellmir ] || fail "/usr/bin/quellmir belongs to \"$(owner /usr/bin/quellmir)\""
[ ! -e "$root/usr/share/doc/quellmir/changelog.gz" ] || fail "the old package's changelog.gz was left behind"

in_root -r quellmir >"$work/log" 2>&1 || fail "quellmir does not remove: $(cat "$work/log")"
[ ! -e "$root/usr/bin/quellmir" ] || fail "/usr/bin/quellmir stays after removing quellmir"
"$root/usr/bin/quellmir-cli" --version >/dev/null || fail "quellmir-cli does not run without quellmir"
echo "PASS: upgrade from quellmir 1.00 to quellmir and quellmir-cli $(dpkg-deb -f "$cli_deb" Version)"
