#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds libarchive with the compression libraries the import reads packs
# with (zlib, bzip2, xz, zstd) for 64-bit Windows, static, from Debian's source
# packages, and prints the installed prefix (include/ and lib/, and SOURCES,
# the source packages it was built from).
#
# Kept once per machine under $QUELLMIR_WINDOWS_CACHE, named by the versions
# installed here and a hash of this script; the sources fetched are
# the newest of each package, since a security update replaces the installed
# version in the archive; when the prefix is there, this prints
# it and does nothing else.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/windows_sources.sh"

sources=(
    "$(windows_source_of zlib1g)"
    "$(windows_source_of libbz2-1.0)"
    "$(windows_source_of liblzma5)"
    "$(windows_source_of libzstd1)"
    "$(windows_source_of libarchive13)"
)
host=x86_64-w64-mingw32
cc=$host-gcc-posix
# Only what reading packs needs: no programs, no crypto, XML or iconv.
libarchive_options=(
    -DENABLE_OPENSSL=OFF -DENABLE_CNG=OFF -DENABLE_NETTLE=OFF -DENABLE_MBEDTLS=OFF
    -DENABLE_LIBXML2=OFF -DENABLE_EXPAT=OFF -DENABLE_LZ4=OFF -DENABLE_LZO=OFF -DENABLE_LIBB2=OFF
    -DENABLE_ICONV=OFF -DENABLE_ACL=OFF -DENABLE_XATTR=OFF
    -DENABLE_TAR=OFF -DENABLE_CPIO=OFF -DENABLE_CAT=OFF -DENABLE_TEST=OFF -DENABLE_INSTALL=ON
    -DENABLE_ZLIB=ON -DENABLE_BZip2=ON -DENABLE_LZMA=ON -DENABLE_ZSTD=ON
)
libarchive_version=${sources[4]#*=}
# The build's steps are this script's own, so its text is in the hash.
prefix="$QUELLMIR_WINDOWS_CACHE/libarchive-${libarchive_version//[^A-Za-z0-9.]/_}-$(windows_hash "${sources[@]}" "$(cat "${BASH_SOURCE[0]}" "$QUELLMIR_MINGW_TOOLCHAIN")")"

build_libarchive() {
    local work=$1 staged=$2
    local jobs=${QUELLMIR_BUILD_JOBS:-$(nproc)}
    echo "Building libarchive for Windows into $prefix (once per machine)"
    cd "$work"
    local packages=("${sources[@]%%=*}")
    windows_download_sources "$work/apt" "${packages[@]}"
    mkdir -p "$staged/include" "$staged/lib"
    local package dsc
    for package in "${packages[@]}"; do
        dsc=$(ls "${package}"_*.dsc)
        windows_unpack_source "$dsc" "$package"
        echo "${dsc%.dsc}" >>"$staged/SOURCES"
    done

    # Debian's zlib tarball has no win32 folder: its CMake build, whose
    # static library is named apart on MinGW.
    cmake -S zlib -B zlib-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$QUELLMIR_MINGW_TOOLCHAIN" >zlib.log 2>&1 \
        && cmake --build zlib-build --parallel "$jobs" --target zlibstatic >>zlib.log 2>&1 \
        || { tail -20 zlib.log; return 1; }
    cp zlib-build/libzlibstatic.a "$staged/lib/libz.a"
    cp zlib/zlib.h zlib-build/zconf.h "$staged/include/"

    # bzlib.h declares the calls of a DLL loaded by hand unless BZ_EXPORT.
    make -C bzip2 CC=$cc AR=$host-ar RANLIB=$host-ranlib CFLAGS="-O2 -D_FILE_OFFSET_BITS=64 -DBZ_EXPORT" libbz2.a >bzip2.log 2>&1 || { tail -20 bzip2.log; return 1; }
    cp bzip2/libbz2.a "$staged/lib/"
    cp bzip2/bzlib.h "$staged/include/"

    (cd xz-utils && ./configure --host=$host CC=$cc --prefix="$staged" --enable-static --disable-shared \
        --disable-xz --disable-xzdec --disable-lzmadec --disable-lzmainfo --disable-lzma-links \
        --disable-scripts --disable-doc --disable-nls && make -j"$jobs" && make install) >xz.log 2>&1 \
        || { tail -20 xz.log; return 1; }

    make -C libzstd/lib -j"$jobs" CC=$cc AR=$host-ar libzstd.a >zstd.log 2>&1 || { tail -20 zstd.log; return 1; }
    cp libzstd/lib/libzstd.a "$staged/lib/"
    cp libzstd/lib/zstd.h libzstd/lib/zdict.h libzstd/lib/zstd_errors.h "$staged/include/"

    # The zlib above is built without ZLIB_WINAPI: the check that would run a
    # Windows program to tell is answered (cmake crashes on it when cross).
    cmake -S libarchive -B libarchive-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$QUELLMIR_MINGW_TOOLCHAIN" -DCMAKE_C_FLAGS="-DBZ_EXPORT" \
        -DZLIB_WINAPI=OFF -DZLIB_WINAPI_WITH_LIB="$staged/lib/libz.a" \
        -DZLIB_INCLUDE_DIR="$staged/include" -DZLIB_LIBRARY="$staged/lib/libz.a" \
        -DBZIP2_INCLUDE_DIR="$staged/include" -DBZIP2_LIBRARY_RELEASE="$staged/lib/libbz2.a" \
        -DLIBLZMA_INCLUDE_DIR="$staged/include" -DLIBLZMA_LIBRARY="$staged/lib/liblzma.a" \
        -DZSTD_INCLUDE_DIR="$staged/include" -DZSTD_LIBRARY="$staged/lib/libzstd.a" \
        -DCMAKE_INSTALL_PREFIX="$staged" "${libarchive_options[@]}" >libarchive.log 2>&1 \
        && cmake --build libarchive-build --parallel "$jobs" >>libarchive.log 2>&1 \
        && cmake --install libarchive-build >>libarchive.log 2>&1 \
        || { tail -30 libarchive.log; return 1; }
    # One static library, which the import links with the others.
    rm -rf "$staged/lib/libarchive.dll.a" "$staged/bin" "$staged/share" "$staged/lib/pkgconfig" "$staged/lib/"*.la
    # libarchive and Qt's core each carry BLAKE2 under the same names, which
    # a static link of both refuses: libarchive's copy is renamed.
    local symbols
    symbols=$($host-nm "$staged/lib/libarchive_static.a" 2>/dev/null | awk '$2 == "T" && $3 ~ /^blake2/ { print $3, "archive_" $3 }')
    $host-objcopy --redefine-syms=<(echo "$symbols") "$staged/lib/libarchive_static.a"
    # libarchive leaves out a filter whose library it did not find.
    local call needs
    needs=$($host-nm "$staged/lib/libarchive_static.a" 2>/dev/null)
    for call in inflateInit2_ BZ2_bzDecompressInit lzma_stream_decoder ZSTD_createDStream; do
        grep -q " U $call\$" <<<"$needs" || { echo "libarchive was built without $call"; return 1; }
    done
}

[ -f "$prefix/lib/libarchive_static.a" ] || windows_build_once "$prefix" build_libarchive
echo "$prefix"
