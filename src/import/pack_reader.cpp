// SPDX-License-Identifier: MIT
// Packs through libarchive, with only the formats and filters maps come in:
// never all formats nor the raw one, since the text formats that adds can
// name files on the local disk and so pull the user's own files in.
//
// libarchive is loaded on the first pack, not linked: with the compression
// and XML libraries it needs it doubled the start-up of every command-line
// run, of which only an import of a pack uses it.
#include <archive.h>
#include <archive_entry.h>
#include <dlfcn.h>

#include <memory>
#include <optional>
#include <string>

#include "import/gatherer.h"
#include "import/names.h"

namespace importing {

namespace {

// The calls of libarchive used here, each a member of the same name.
#define QUELLMIR_ARCHIVE_CALLS(CALL)                                                                          \
    CALL(archive_read_new) CALL(archive_read_free) CALL(archive_read_support_format_zip)                      \
    CALL(archive_read_support_format_7zip) CALL(archive_read_support_format_rar)                              \
    CALL(archive_read_support_format_rar5) CALL(archive_read_support_format_tar)                              \
    CALL(archive_read_support_filter_gzip) CALL(archive_read_support_filter_bzip2)                            \
    CALL(archive_read_support_filter_xz) CALL(archive_read_support_filter_zstd) CALL(archive_read_open_filename) \
    CALL(archive_error_string) CALL(archive_read_next_header) CALL(archive_read_data) CALL(archive_entry_hardlink) \
    CALL(archive_entry_filetype) CALL(archive_entry_is_encrypted) CALL(archive_entry_pathname_utf8)            \
    CALL(archive_entry_pathname)

struct ArchiveCalls {
#define QUELLMIR_ARCHIVE_MEMBER(name) decltype(&::name) name = nullptr;
    QUELLMIR_ARCHIVE_CALLS(QUELLMIR_ARCHIVE_MEMBER)
#undef QUELLMIR_ARCHIVE_MEMBER
};

struct LoadedLibrary {
    std::optional<ArchiveCalls> calls;
    std::string error;  // why it could not be loaded
};

// Loaded once for the process and never let go.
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

const ArchiveCalls& Calls(const std::string& path)
{
    const LoadedLibrary& library = Library();
    if (!library.calls)
        throw ImportError("Cannot import \"" + path + "\": packs cannot be read without libarchive (" + library.error +
                          ").");
    return *library.calls;
}

using Archive = std::unique_ptr<archive, decltype(&archive_read_free)>;

Archive OpenPack(const ArchiveCalls& lib, const std::string& path)
{
    Archive pack(lib.archive_read_new(), lib.archive_read_free);
    archive* a = pack.get();
    lib.archive_read_support_format_zip(a);
    lib.archive_read_support_format_7zip(a);
    lib.archive_read_support_format_rar(a);
    lib.archive_read_support_format_rar5(a);
    lib.archive_read_support_format_tar(a);
    lib.archive_read_support_filter_gzip(a);
    lib.archive_read_support_filter_bzip2(a);
    lib.archive_read_support_filter_xz(a);
    lib.archive_read_support_filter_zstd(a);
    if (lib.archive_read_open_filename(a, path.c_str(), 64 * 1024) != ARCHIVE_OK)
        throw ImportError("Cannot import \"" + path + "\": it is neither a map file nor a pack that can be read (" +
                          lib.archive_error_string(a) + ").");
    return pack;
}

// Why an entry named like a map is refused before its data is read, or empty.
std::string EntryRefusal(const ArchiveCalls& lib, archive_entry* entry)
{
    if (lib.archive_entry_hardlink(entry))
        return "it is a hard link, which an import does not follow";
    switch (lib.archive_entry_filetype(entry)) {
    case AE_IFREG:
        break;
    case AE_IFLNK:
        return "it is a link, which an import does not follow";
    default:
        return "it is not a regular file";
    }
    if (lib.archive_entry_is_encrypted(entry))
        return "it is encrypted";
    return {};
}

[[noreturn]] void ThrowDamaged(const ArchiveCalls& lib, archive* a, const std::string& shown)
{
    const char* reason = lib.archive_error_string(a);
    throw ImportError("Cannot import \"" + shown + "\": the pack is damaged (" +
                      (reason ? reason : "unknown error") + ").");
}

// The entry's data, counted as it is decompressed: an entry that inflates
// past the cap stops there whatever its header says.
void ReadData(const ArchiveCalls& lib, archive* a, const std::string& shown, Candidate& candidate, Gatherer& gatherer)
{
    char buffer[64 * 1024];
    for (;;) {
        const la_ssize_t got = lib.archive_read_data(a, buffer, sizeof buffer);
        if (got == 0)
            return;
        if (got < 0) {
            if (got == ARCHIVE_FATAL)
                ThrowDamaged(lib, a, shown);
            const char* reason = lib.archive_error_string(a);
            candidate.refusal = std::string("it cannot be unpacked (") + (reason ? reason : "unknown error") + ")";
            return;
        }
        gatherer.CountBytes(static_cast<std::uintmax_t>(got));
        if (candidate.bytes.size() + static_cast<std::size_t>(got) > maps::kMaxMapTextBytes) {
            candidate.refusal = "it unpacks to more than " + std::to_string(maps::kMaxMapTextBytes / (1024 * 1024)) +
                                " MiB, more than any map";
            return;
        }
        candidate.bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

bool OpensArchives()
{
    return true;
}

void ReadPack(const std::string& path, const std::string& shown, Gatherer& gatherer)
{
    const ArchiveCalls& lib = Calls(path);
    Archive pack = OpenPack(lib, path);
    archive* a = pack.get();
    archive_entry* entry = nullptr;
    for (;;) {
        const int result = lib.archive_read_next_header(a, &entry);
        if (result == ARCHIVE_EOF)
            return;
        if (result != ARCHIVE_OK && result != ARCHIVE_WARN)
            ThrowDamaged(lib, a, shown);
        if (lib.archive_entry_filetype(entry) == AE_IFDIR && !lib.archive_entry_hardlink(entry))
            continue;
        gatherer.CountEntry();
        // Names in the pack's own code page come as UTF-8; a name that
        // cannot is taken as it stands.
        const char* utf8 = lib.archive_entry_pathname_utf8(entry);
        const char* raw = lib.archive_entry_pathname(entry);
        const std::string inside = utf8 ? utf8 : raw ? raw : "";
        const std::string entryShown = shown + ": " + inside;
        Candidate candidate{std::string(BaseName(inside)), entryShown, {}, {}};
        if (!maps::IsMapFileName(candidate.fileName)) {
            gatherer.PassOver(candidate.fileName, entryShown);
            continue;
        }
        candidate.refusal = UnsafeNameReason(candidate.fileName);
        if (candidate.refusal.empty())
            candidate.refusal = EntryRefusal(lib, entry);
        if (candidate.refusal.empty())
            ReadData(lib, a, entryShown, candidate, gatherer);
        if (!candidate.refusal.empty())
            candidate.bytes.clear();
        gatherer.Offer(candidate);
    }
}

}  // namespace importing
