// SPDX-License-Identifier: MIT
// libarchive is loaded on the first pack, not linked: it and the compression
// and XML libraries it needs would weigh on the start-up of every
// command-line run, of which only an import of a pack uses it.
#include <dlfcn.h>

#include "import/pack_library.h"

namespace importing {

const LoadedLibrary& Library()
{
    static const LoadedLibrary loaded = [] {
        LoadedLibrary library;
        void* handle = ::dlopen(QUELLMIR_LIBARCHIVE, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            library.error = ::dlerror();
            return library;
        }
        ArchiveCalls calls;
        bool complete = true;
#define QUELLMIR_ARCHIVE_LOOKUP(name)                                                \
    calls.name = reinterpret_cast<decltype(calls.name)>(::dlsym(handle, #name)); \
    complete = complete && calls.name != nullptr;
        QUELLMIR_ARCHIVE_CALLS(QUELLMIR_ARCHIVE_LOOKUP)
#undef QUELLMIR_ARCHIVE_LOOKUP
        if (complete)
            library.calls = calls;
        else
            library.error = std::string(QUELLMIR_LIBARCHIVE) + " lacks calls this program needs";
        return library;
    }();
    return loaded;
}

}  // namespace importing
