// SPDX-License-Identifier: MIT
// Packs through libarchive, with only the formats and filters maps come in:
// never all formats nor the raw one, since the text formats that adds can
// name files on the local disk and so pull the user's own files in.
#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <string>

#include "import/gatherer.h"
#include "import/names.h"

namespace importing {

namespace {

using Archive = std::unique_ptr<archive, decltype(&archive_read_free)>;

Archive OpenPack(const std::string& path)
{
    Archive pack(archive_read_new(), &archive_read_free);
    archive* a = pack.get();
    archive_read_support_format_zip(a);
    archive_read_support_format_7zip(a);
    archive_read_support_format_rar(a);
    archive_read_support_format_rar5(a);
    archive_read_support_format_tar(a);
    archive_read_support_filter_gzip(a);
    archive_read_support_filter_bzip2(a);
    archive_read_support_filter_xz(a);
    archive_read_support_filter_zstd(a);
    if (archive_read_open_filename(a, path.c_str(), 64 * 1024) != ARCHIVE_OK)
        throw ImportError("Cannot import \"" + path + "\": it is neither a map file nor a pack that can be read (" +
                          archive_error_string(a) + ").");
    return pack;
}

// Why an entry named like a map is refused before its data is read, or empty.
std::string EntryRefusal(archive_entry* entry)
{
    if (archive_entry_hardlink(entry))
        return "it is a hard link, which an import does not follow";
    switch (archive_entry_filetype(entry)) {
    case AE_IFREG:
        break;
    case AE_IFLNK:
        return "it is a link, which an import does not follow";
    default:
        return "it is not a regular file";
    }
    if (archive_entry_is_encrypted(entry))
        return "it is encrypted";
    return {};
}

[[noreturn]] void ThrowDamaged(archive* a, const std::string& shown)
{
    const char* reason = archive_error_string(a);
    throw ImportError("Cannot import \"" + shown + "\": the pack is damaged (" +
                      (reason ? reason : "unknown error") + ").");
}

// The entry's data, counted as it is decompressed: an entry that inflates
// past the cap stops there whatever its header says.
void ReadData(archive* a, const std::string& shown, Candidate& candidate, Gatherer& gatherer)
{
    char buffer[64 * 1024];
    for (;;) {
        const la_ssize_t got = archive_read_data(a, buffer, sizeof buffer);
        if (got == 0)
            return;
        if (got < 0) {
            if (got == ARCHIVE_FATAL)
                ThrowDamaged(a, shown);
            const char* reason = archive_error_string(a);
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
    Archive pack = OpenPack(path);
    archive* a = pack.get();
    archive_entry* entry = nullptr;
    for (;;) {
        const int result = archive_read_next_header(a, &entry);
        if (result == ARCHIVE_EOF)
            return;
        if (result != ARCHIVE_OK && result != ARCHIVE_WARN)
            ThrowDamaged(a, shown);
        if (archive_entry_filetype(entry) == AE_IFDIR && !archive_entry_hardlink(entry))
            continue;
        gatherer.CountEntry();
        // Names in the pack's own code page come as UTF-8; a name that
        // cannot is taken as it stands.
        const char* utf8 = archive_entry_pathname_utf8(entry);
        const char* raw = archive_entry_pathname(entry);
        const std::string inside = utf8 ? utf8 : raw ? raw : "";
        const std::string entryShown = shown + ": " + inside;
        Candidate candidate{std::string(BaseName(inside)), entryShown, {}, {}};
        if (!maps::IsMapFileName(candidate.fileName)) {
            gatherer.PassOver(candidate.fileName, entryShown);
            continue;
        }
        candidate.refusal = UnsafeNameReason(candidate.fileName);
        if (candidate.refusal.empty())
            candidate.refusal = EntryRefusal(entry);
        if (candidate.refusal.empty())
            ReadData(a, entryShown, candidate, gatherer);
        if (!candidate.refusal.empty())
            candidate.bytes.clear();
        gatherer.Offer(candidate);
    }
}

}  // namespace importing
