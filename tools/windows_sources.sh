# SPDX-License-Identifier: MIT
# Sourced by the scripts that build libraries for Windows from Debian's source
# packages: fetching a source package through a private source list, and the
# cache those builds are kept in.
#
# The machines have no deb-src entries. The private list is derived from the
# machine's own apt sources at run time, so no archive's address is written
# into the repository, and it lives in a folder of its own so the machine's
# apt configuration is left as it was.

# Outside any clone, shared by every clone on the machine; a run may point it
# elsewhere to start from nothing.
QUELLMIR_WINDOWS_CACHE=${QUELLMIR_WINDOWS_CACHE:-/var/cache/quellmir}
QUELLMIR_TOOLS_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
QUELLMIR_MINGW_TOOLCHAIN="$QUELLMIR_TOOLS_DIR/../cmake/mingw-w64-x86_64.cmake"

# Writes into $1 a deb-src list of the machine's Debian sources (those whose
# suites name this release), in both of apt's formats.
windows_write_source_list() {
    local list_dir=$1
    local codename
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    mkdir -p "$list_dir/sources.list.d"
    : >"$list_dir/sources.list"
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        awk -v codename="$codename" '
            $1 == "deb" { for (i = 2; i <= NF; i++) if (index($i, codename) == 1) { $1 = "deb-src"; print; next } }
        ' "$file" >>"$list_dir/sources.list"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        # deb822: stanzas separated by blank lines; keep those of this release
        # with a deb type, made deb-src.
        awk -v codename="$codename" '
            BEGIN { RS = ""; ORS = "\n\n" }
            {
                if ($0 !~ /(^|\n)Types:[^\n]*deb([ \t\n]|$)/) next
                if ($0 !~ ("(^|\n)Suites:[^\n]*" codename)) next
                if ($0 ~ /(^|\n)Enabled:[ \t]*no/) next
                sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src")
                sub(/^\n/, "")
                print
            }
        ' "$file" >"$list_dir/sources.list.d/$(basename "$file")"
    done
}

# Downloads the source packages named as PACKAGE=VERSION (without unpacking
# them) into the current folder, through a private list kept under $1.
windows_download_sources() {
    local apt_dir=$1
    shift
    windows_write_source_list "$apt_dir"
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    local options=(
        -o Dir::Etc::SourceList="$apt_dir/sources.list"
        -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
        -o Dir::State::Lists="$apt_dir/lists"
        -o Dir::Cache="$apt_dir/cache"
        # Into a folder of root's own, which apt's download user cannot write.
        -o APT::Sandbox::User=root
    )
    apt-get "${options[@]}" update -qq
    apt-get "${options[@]}" source --download-only -qq "$@"
}

# Unpacks the source package whose .dsc is $1 into folder $2, applying the
# Debian package's patches (debian/patches, as dpkg-source does for the
# "3.0 (quilt)" format).
windows_unpack_source() {
    dpkg-source --no-check -x "$1" "$2" >/dev/null
}

# The source package and version that installed package $1 was built from,
# as PACKAGE=VERSION.
windows_source_of() {
    dpkg-query -W -f='${source:Package}=${source:Version}' "$1"
}

# The first 12 hex digits of the SHA-256 of its arguments, one a line.
windows_hash() {
    printf '%s\n' "$@" | sha256sum | cut -c1-12
}

# Builds prefix $1 once: runs `$2 WORK STAGED` in a temporary folder WORK of
# the cache, which installs into STAGED, and moves STAGED to $1 only when the
# build returned well, so a build killed midway leaves no half prefix.
windows_build_once() {
    local prefix=$1 build=$2
    mkdir -p "$QUELLMIR_WINDOWS_CACHE"
    local work
    work=$(mktemp -d "$QUELLMIR_WINDOWS_CACHE/.build.XXXXXX")
    trap "rm -rf '$work'" EXIT
    "$build" "$work" "$work/stage$prefix" >&2
    # Another clone may have finished the same build meanwhile.
    [ -e "$prefix" ] || mv "$work/stage$prefix" "$prefix"
    rm -rf "$work"
    trap - EXIT
}
