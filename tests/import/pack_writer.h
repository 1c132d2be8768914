// SPDX-License-Identifier: MIT
// Packs made by the tests themselves through libarchive's writer.
#pragma once

#include <string>
#include <vector>

namespace importing::testing {

enum class PackFormat { Zip, TarGz, TarBz2, TarXz, TarZst, SevenZip };

struct PackEntry {
    enum Kind { File, Symlink, HardLink };
    std::string path;   // as stored, traversal and all
    std::string bytes;  // a file's bytes; a link's target
    Kind kind = File;
};

// Writes the entries to `fileName`; with a passphrase (zip only) every
// entry is encrypted.
void WritePack(const std::string& fileName, PackFormat format, const std::vector<PackEntry>& entries,
               const std::string& passphrase = {});

const char* PackFormatName(PackFormat format);

}  // namespace importing::testing
