// SPDX-License-Identifier: MIT
// Builds without libarchive (Debian has none for mingw-w64) import map
// files and folders; a pack gets a message saying where it can be opened.
#include "import/gatherer.h"

namespace importing {

bool OpensArchives()
{
    return false;
}

void ReadPack(const std::string&, const std::string& shown, Gatherer&, bool)
{
    throw ImportError("Cannot import \"" + shown +
                      "\": it is no map file, and opening packs needs the Linux build (or a build with libarchive).");
}

}  // namespace importing
