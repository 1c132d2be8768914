// SPDX-License-Identifier: MIT
// Packs through libarchive, with only the formats and filters maps come in:
// never all formats nor the raw one, since the text formats that adds can
// name files on the local disk and so pull the user's own files in.
#include <algorithm>
#include <cerrno>
#include <cwchar>
#include <memory>
#include <optional>
#include <string>

#include "import/gatherer.h"
#include "import/names.h"
#include "import/pack_library.h"
#include "import/system.h"
#include "maps/system.h"

namespace importing {

namespace {

const ArchiveCalls& Calls(const std::string& path)
{
    const LoadedLibrary& library = Library();
    if (!library.calls)
        throw ImportError("Cannot import \"" + path + "\": packs cannot be read without libarchive (" + library.error +
                          ").");
    return *library.calls;
}

using Archive = std::unique_ptr<archive, decltype(&archive_read_free)>;

// libarchive's reason, without the line feed some of its messages end in.
std::string Reason(const ArchiveCalls& lib, archive* a)
{
    const char* text = lib.archive_error_string(a);
    std::string reason = text ? text : "unknown error";
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' '))
        reason.pop_back();
    return reason;
}

// The pack, opened without blocking and only when it is a regular file, or
// the caller's own pipe.
class PackFile {
public:
    PackFile(const std::string& path, bool callersPipe)
        : descriptor_(callersPipe ? system::OpenCallersPipe(path) : system::OpenRegularFile(path, true))
    {
    }
    ~PackFile()
    {
        if (descriptor_ >= 0)
            system::CloseFile(descriptor_);
    }
    PackFile(const PackFile&) = delete;
    PackFile& operator=(const PackFile&) = delete;
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

Archive OpenPack(const ArchiveCalls& lib, const PackFile& file, const std::string& path)
{
    if (file.descriptor() < 0)
        throw ImportError("Cannot import \"" + path + "\": " +
                          (file.descriptor() == -ENODEV ? std::string("it is no regular file")
                                                        : maps::ErrorText(-file.descriptor())) +
                          ".");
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
    if (lib.archive_read_open_fd(a, file.descriptor(), 64 * 1024) != ARCHIVE_OK)
        throw ImportError("Cannot import \"" + path + "\": it is neither a map file nor a pack that can be read (" +
                          Reason(lib, a) + ").");
    return pack;
}

std::string TooLarge()
{
    return "it unpacks to more than " + std::to_string(maps::kMaxMapTextBytes / (1024 * 1024)) +
           " MiB, more than any map";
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
    if (lib.archive_entry_size_is_set(entry) &&
        static_cast<std::uintmax_t>(lib.archive_entry_size(entry)) > maps::kMaxMapTextBytes)
        return TooLarge();
    return {};
}

// The entry's name as UTF-8 from the pack's own code; empty when it cannot
// be. On Windows libarchive keeps names as UTF-16, and its UTF-8 form goes
// through the ANSI code page, which loses every character beyond it.
std::optional<std::string> NameAsUtf8(const ArchiveCalls& lib, archive_entry* entry)
{
#ifdef _WIN32
    if (const wchar_t* wide = lib.archive_entry_pathname_w(entry))
        return maps::Utf8FromUtf16(std::u16string(wide, wide + std::wcslen(wide)));
    return std::nullopt;
#else
    const char* utf8 = lib.archive_entry_pathname_utf8(entry);
    return utf8 ? std::optional<std::string>(utf8) : std::nullopt;
#endif
}

[[noreturn]] void ThrowUnreadable(const ArchiveCalls& lib, archive* a, const std::string& shown)
{
    // A pack whose very list of files is encrypted (7-Zip's -mhe, RAR's -hp).
    if (lib.archive_read_has_encrypted_entries(a) > 0)
        throw ImportError("Cannot import \"" + shown +
                          "\": the pack is encrypted, even the names of its files, and an import opens no "
                          "encrypted pack.");
    throw ImportError("Cannot import \"" + shown + "\": the pack is damaged (" + Reason(lib, a) + ").");
}

// The rest of the entry's data, counted as it is decompressed whatever its
// header says, and kept in `candidate` (when there is one) up to a map's
// cap. Entries passed over are unpacked too, counted and open to Cancel,
// rather than skipped by libarchive, which decompresses them unseen.
void Unpack(const ArchiveCalls& lib, archive* a, const std::string& shown, Gatherer& gatherer, Candidate* candidate)
{
    char buffer[64 * 1024];
    for (;;) {
        const la_ssize_t got = lib.archive_read_data(a, buffer, sizeof buffer);
        if (got == 0)
            return;
        if (got < 0) {
            if (got == ARCHIVE_FATAL)
                ThrowUnreadable(lib, a, shown);
            if (candidate && candidate->refusal.empty())
                candidate->refusal = "it cannot be unpacked (" + Reason(lib, a) + ")";
            return;
        }
        gatherer.CountUnpacked(static_cast<std::uintmax_t>(got), shown);
        if (!candidate || !candidate->refusal.empty())
            continue;
        if (candidate->bytes.size() + static_cast<std::size_t>(got) > maps::kMaxMapTextBytes)
            candidate->refusal = TooLarge();
        else
            candidate->bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

bool OpensArchives()
{
    return true;
}

void ReadPack(const std::string& path, const std::string& shown, Gatherer& gatherer, bool callersPipe)
{
    const ArchiveCalls& lib = Calls(path);
    const system::Utf8NamesOnThisThread utf8Names;
    const PackFile file(path, callersPipe);
    Archive pack = OpenPack(lib, file, path);
    archive* a = pack.get();
    archive_entry* entry = nullptr;
    for (std::size_t number = 1;; ++number) {
        const int result = lib.archive_read_next_header(a, &entry);
        if (result == ARCHIVE_EOF)
            return;
        if (result != ARCHIVE_OK && result != ARCHIVE_WARN)
            ThrowUnreadable(lib, a, shown);
        // A warning is a name that could not be converted, among others.
        const std::string warning = result == ARCHIVE_WARN ? Reason(lib, a) : std::string();
        if (lib.archive_entry_filetype(entry) == AE_IFDIR && !lib.archive_entry_hardlink(entry))
            continue;
        gatherer.CountEntry();
        // The name as UTF-8 from the pack's own code; a name that cannot be
        // is shown as its bytes stand.
        const std::optional<std::string> utf8 = NameAsUtf8(lib, entry);
        const char* raw = lib.archive_entry_pathname(entry);
        const std::string inside = utf8 ? *utf8 : raw ? raw : "";
        const std::string entryShown =
            shown + ": " + (utf8 || raw ? inside : "entry " + std::to_string(number) + ", whose name cannot be read");
        if (lib.archive_entry_size_is_set(entry))
            gatherer.CheckDeclared(static_cast<std::uintmax_t>(std::max<la_int64_t>(lib.archive_entry_size(entry), 0)),
                                   entryShown);
        Candidate candidate{std::string(BaseName(inside)), entryShown, {}, {}};
        // An unreadable name that still ends in no map's extension is a file
        // passed over like any other.
        if ((utf8 || raw) && !maps::IsMapFileName(candidate.fileName)) {
            const bool regular = lib.archive_entry_filetype(entry) == AE_IFREG && !lib.archive_entry_hardlink(entry);
            gatherer.PassOver(candidate.fileName, entryShown, regular);
            if (!lib.archive_entry_is_encrypted(entry))
                Unpack(lib, a, entryShown, gatherer, nullptr);
            continue;
        }
        if (!utf8)
            candidate.refusal = "its name cannot be read as UTF-8" + (warning.empty() ? "" : " (" + warning + ")");
        if (candidate.refusal.empty())
            candidate.refusal = UnsafeNameReason(candidate.fileName);
        if (candidate.refusal.empty())
            candidate.refusal = EntryRefusal(lib, entry);
        // libarchive unpacks no encrypted entry, and skips it by its packed size.
        if (!lib.archive_entry_is_encrypted(entry))
            Unpack(lib, a, entryShown, gatherer, &candidate);
        if (!candidate.refusal.empty())
            candidate.bytes.clear();
        gatherer.Offer(candidate);
    }
}

}  // namespace importing
