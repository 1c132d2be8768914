# SPDX-License-Identifier: MIT
# Shared by ./run, ./test and the other commands: installs what is missing
# (Debian 12, as root) and configures the Release build under build/.
set -euo pipefail

QUELLMIR_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QUELLMIR_BUILD="$QUELLMIR_ROOT/build/release"
QUELLMIR_ASAN_BUILD="$QUELLMIR_ROOT/build/asan"
QUELLMIR_WINDOWS_BUILD="$QUELLMIR_ROOT/build/windows"

QUELLMIR_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libqt6svg6 libxcb1-dev
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    libcli11-dev nlohmann-json3-dev libarchive-dev
    libgtest-dev libbenchmark-dev
    fonts-dejavu-core fonts-dejavu-extra
    xvfb xauth x11-utils imagemagick
    librsvg2-bin desktop-file-utils appstream libglib2.0-bin dpkg-dev
)
# Only ./test needs these: the manual pages' rendering check; the Windows
# cross-build (mingw-w64, GoogleTest's sources) and Wine, which runs it; the
# FUSE file systems the rename and reading tests mount (bindfs, FAT, exFAT on
# a loop device, NTFS) with their mkfs; two window managers and a way to drive
# them for the end-to-end tests; a session bus, the accessibility bus and
# Debian's Python binding to it, through which a test reads the windows as a
# screen reader does, and pgrep for what the bus leaves; bash-completion,
# under which a test types into bash;
# Weston and Qt's Wayland platform, under which a test runs the program;
# a CJK face, with which the Chinese captions are measured.
QUELLMIR_TEST_PACKAGES=(groff-base man-db g++-mingw-w64-x86-64-posix googletest wine
    bindfs fusefat exfat-fuse exfatprogs dosfstools ntfs-3g
    openbox metacity xdotool
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi procps
    bash-completion
    weston qt6-wayland
    fonts-noto-cjk)
# ./test and ./package need these for the Windows packages: the cross-build
# (mingw-w64, and GoogleTest's sources, which it is configured with), wixl,
# which makes the installer, and what reads it and the programs' resource
# (msitools, icoutils).
QUELLMIR_WINDOWS_SHIP_PACKAGES=(g++-mingw-w64-x86-64-posix googletest wixl msitools icoutils)
# Only ./bench needs these: bsdtar, the import's baseline.
QUELLMIR_BENCH_PACKAGES=(libarchive-tools)
# Only ./package needs these.
QUELLMIR_PACKAGE_PACKAGES=(lintian)
# Only ./fuzz needs these: libFuzzer comes with clang's runtime libraries.
QUELLMIR_FUZZ_PACKAGES=(cmake ninja-build clang libclang-rt-14-dev)

# Installs the named packages that are not installed yet; a second run asks
# apt nothing and so starts in well under a second.
install_missing() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_release() {
    if [ ! -f "$QUELLMIR_BUILD/build.ninja" ]; then
        cmake -S "$QUELLMIR_ROOT" -B "$QUELLMIR_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release
    fi
}

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer;
# undefined behaviour fails the test instead of printing a warning.
configure_asan() {
    if [ ! -f "$QUELLMIR_ASAN_BUILD/build.ninja" ]; then
        local flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
        cmake -S "$QUELLMIR_ROOT" -B "$QUELLMIR_ASAN_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
            -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags"
    fi
}

# The whole program, quellmir-cli and their tests for 64-bit Windows, over a
# Qt and a libarchive for Windows built once per machine from Debian's
# sources (tools/windows_qt.sh, tools/windows_libarchive.sh); CTest runs them
# under Wine. A build folder configured over another Qt is made anew.
configure_windows() {
    local qt libarchive
    qt=$("$QUELLMIR_ROOT/tools/windows_qt.sh")
    libarchive=$("$QUELLMIR_ROOT/tools/windows_libarchive.sh")
    local toolchain="$qt/lib/cmake/Qt6/qt.toolchain.cmake"
    if [ -f "$QUELLMIR_WINDOWS_BUILD/CMakeCache.txt" ] \
        && ! grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$toolchain" "$QUELLMIR_WINDOWS_BUILD/CMakeCache.txt"; then
        rm -rf "$QUELLMIR_WINDOWS_BUILD"
    fi
    if [ ! -f "$QUELLMIR_WINDOWS_BUILD/build.ninja" ] \
        || ! grep -qxF "QUELLMIR_WINDOWS_LIBARCHIVE:PATH=$libarchive" "$QUELLMIR_WINDOWS_BUILD/CMakeCache.txt"; then
        cmake -S "$QUELLMIR_ROOT" -B "$QUELLMIR_WINDOWS_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQUELLMIR_WINDOWS_LIBARCHIVE="$libarchive" \
            -DQUELLMIR_GTEST_SOURCE=/usr/src/googletest
    fi
}

# How the sanitizers report when ./test runs the suite under them. No leak is
# suppressed: the suite under Qt's offscreen platform reports none.
sanitizer_environment() {
    export ASAN_OPTIONS="detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:detect_leaks=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
}
