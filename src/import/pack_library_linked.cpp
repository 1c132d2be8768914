// SPDX-License-Identifier: MIT
// libarchive linked into the program, as on Windows, where the program is
// one file with no library beside it.
#include "import/pack_library.h"

namespace importing {

const LoadedLibrary& Library()
{
    static const LoadedLibrary linked = [] {
        ArchiveCalls calls;
#define QUELLMIR_ARCHIVE_LINK(name) calls.name = &::name;
        QUELLMIR_ARCHIVE_CALLS(QUELLMIR_ARCHIVE_LINK)
#undef QUELLMIR_ARCHIVE_LINK
        return LoadedLibrary{calls, {}};
    }();
    return linked;
}

}  // namespace importing
