#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Qt's base module for 64-bit Windows (static, mingw-w64) from Debian's
# own qt6-base source package, the version of the host's Qt, whose moc, rcc
# and uic serve the cross build, and prints the installed prefix.
#
# Kept once per machine under $QUELLMIR_WINDOWS_CACHE, named by the version
# and a hash of the configure line; when the prefix is there, this prints it
# and does nothing else.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/windows_sources.sh"

qt_source=$(windows_source_of qt6-base-dev)
# Direct2D off needs DirectWrite 3 off as well, or the windows plugin fails
# to link (Qt 6.4); Debian's tarball lacks the headers tablet events need.
configure_line=(
    -static -release -opensource -confirm-license
    -xplatform win32-g++
    -qt-host-path /usr
    -nomake examples -nomake tests
    -no-dbus -no-opengl -no-feature-vulkan -no-icu
    -no-feature-sql -no-feature-network -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml -no-feature-tabletevent
    -no-feature-direct2d -no-feature-directwrite3
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
    --
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)
qt_version=${qt_source#*=}
prefix="$QUELLMIR_WINDOWS_CACHE/qt-${qt_version//[^A-Za-z0-9.]/_}-$(windows_hash "${configure_line[@]}" "$(cat "$QUELLMIR_MINGW_TOOLCHAIN")")"

build_qt() {
    local work=$1 staged=$2
    echo "Building Qt $qt_version for Windows into $prefix (once per machine)"
    cd "$work"
    windows_download_sources "$work/apt" "$qt_source"
    windows_unpack_source qt6-base_*.dsc source
    mkdir -p toolchain build
    cp "$QUELLMIR_MINGW_TOOLCHAIN" toolchain/mingw-w64-x86_64.cmake
    cd build
    ../source/configure -prefix "$prefix" "${configure_line[@]}" \
        -DCMAKE_TOOLCHAIN_FILE="$work/toolchain/mingw-w64-x86_64.cmake" >configure.log 2>&1 \
        || { tail -50 configure.log; return 1; }
    cmake --build . --parallel "${QUELLMIR_BUILD_JOBS:-$(nproc)}" >build.log 2>&1 \
        || { grep -m20 -B5 -A5 'error' build.log; return 1; }
    DESTDIR="$work/stage" cmake --install . >install.log 2>&1 || { tail -30 install.log; return 1; }
    # Qt's toolchain includes the one it was configured with by its path:
    # that one is kept in the prefix, and named there.
    cp "$work/toolchain/mingw-w64-x86_64.cmake" "$staged/lib/cmake/mingw-w64-x86_64.cmake"
    local qt_toolchain="$staged/lib/cmake/Qt6/qt.toolchain.cmake"
    grep -q "$work/toolchain/" "$qt_toolchain" \
        || { echo "Qt's toolchain does not name the toolchain it was configured with"; return 1; }
    sed -i "s|$work/toolchain/|$prefix/lib/cmake/|g" "$qt_toolchain"
}

[ -f "$prefix/lib/cmake/Qt6/qt.toolchain.cmake" ] || windows_build_once "$prefix" build_qt
echo "$prefix"
