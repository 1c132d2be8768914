#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Windows packages, the portable zip and the per-user installer,
# from the Windows cross-build that ./test tests (cmake/windows_package.cmake),
# copies them to build/package/windows/ and prints their paths. Run by
# ./package.
source "$(dirname "$0")/setup.sh"

install_missing "${QUELLMIR_PACKAGES[@]}" "${QUELLMIR_WINDOWS_SHIP_PACKAGES[@]}"
configure_windows
cmake --build "$QUELLMIR_WINDOWS_BUILD" --target windows_packages

windows_dir="$QUELLMIR_ROOT/build/package/windows"
rm -rf "$windows_dir"
mkdir -p "$windows_dir"
cp "$QUELLMIR_WINDOWS_BUILD"/windows-packages/*.zip "$QUELLMIR_WINDOWS_BUILD"/windows-packages/*.msi "$windows_dir/"
zip=$(find "$windows_dir" -maxdepth 1 -name '*.zip' -print -quit)
msi=$(find "$windows_dir" -maxdepth 1 -name '*.msi' -print -quit)
[ -n "$zip" ] && [ -n "$msi" ] || { echo "the Windows packages are not both in $windows_dir" >&2; exit 1; }
echo "Windows packages: $zip $msi"
echo "The installer installs for the current user, without administrator rights: msiexec /i $(basename "$msi")"
