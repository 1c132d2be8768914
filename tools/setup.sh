# Shared by ./run, ./test and the other commands: installs what is missing
# (Debian 12, as root) and configures the Release build under build/.
set -euo pipefail

QUELLMIR_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QUELLMIR_BUILD="$QUELLMIR_ROOT/build/release"

QUELLMIR_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libqt6svg6
    libgtest-dev libbenchmark-dev
    fonts-dejavu-core fonts-dejavu-extra
    xvfb xauth x11-utils imagemagick
    librsvg2-bin desktop-file-utils appstream libglib2.0-bin dpkg-dev
)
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
