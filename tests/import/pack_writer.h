// SPDX-License-Identifier: MIT
// Packs made by the tests themselves through libarchive's writer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace importing::testing {

// Names are written as UTF-8, with the zip's UTF-8 flag, as current tools
// write them; ZipOfBytes writes them as the bytes they are, without the
// flag, as old tools did in the code page of their system.
enum class PackFormat { Zip, ZipOfBytes, Tar, TarGz, TarBz2, TarXz, TarZst, SevenZip };

struct PackEntry {
    enum Kind { File, Symlink, HardLink };
    std::string path;   // as stored, traversal and all
    std::string bytes;  // a file's bytes; a link's target
    Kind kind = File;
    std::uint64_t zeros = 0;  // zero bytes after `bytes`, written a piece at a time
    // The size the header declares instead of the bytes' own: a zip entry is
    // then written as a stream, without a size, and its directory declares
    // this; a tar header is rewritten (the data stays the bytes' own).
    std::optional<std::uint64_t> declared = std::nullopt;
};

// Writes the entries to `fileName`; with a passphrase (zip only) every
// entry is encrypted.
void WritePack(const std::string& fileName, PackFormat format, const std::vector<PackEntry>& entries,
               const std::string& passphrase = {});

// Marks the list of files of a 7z written by WritePack encrypted, as 7-Zip's
// -mhe writes it: wrapped as a packed header whose coder is AES. libarchive
// writes no such pack; the reader stops at the coder.
void EncryptSevenZipHeader(const std::string& fileName);

const char* PackFormatName(PackFormat format);

}  // namespace importing::testing
