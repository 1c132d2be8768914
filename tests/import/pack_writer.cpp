// SPDX-License-Identifier: MIT
#include "pack_writer.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <stdexcept>

namespace importing::testing {

namespace {

// Writes packs through libarchive for the import tests, with WritePack choosing format and
// compression, then adding one entry after another. Check turns a failed call into an exception
// carrying the library's own message; results down to ARCHIVE_WARN pass, so a mere warning does
// not stop a test.
void Check(archive* a, int result)
{
    if (result < ARCHIVE_WARN)
        throw std::runtime_error(std::string("libarchive: ") + archive_error_string(a));
}

}  // namespace

// ImportPack appends the result to "pack.", so these strings serve as file endings as well as
// trace labels.
const char* PackFormatName(PackFormat format)
{
    switch (format) {
    case PackFormat::Zip:
        return "zip";
    case PackFormat::TarGz:
        return "tar.gz";
    case PackFormat::TarBz2:
        return "tar.bz2";
    case PackFormat::TarXz:
        return "tar.xz";
    case PackFormat::TarZst:
        return "tar.zst";
    case PackFormat::SevenZip:
        return "7z";
    }
    return "?";
}

void WritePack(const std::string& fileName, PackFormat format, const std::vector<PackEntry>& entries,
               const std::string& passphrase)
{
    // Owned from the start, so the archive is freed when a Check below throws.
    std::unique_ptr<archive, decltype(&archive_write_free)> pack(archive_write_new(), &archive_write_free);
    archive* a = pack.get();
    switch (format) {
    case PackFormat::Zip:
        Check(a, archive_write_set_format_zip(a));
        break;
    case PackFormat::TarGz:
    case PackFormat::TarBz2:
    case PackFormat::TarXz:
    case PackFormat::TarZst:
        Check(a, archive_write_set_format_pax_restricted(a));
        // A tar is compressed by a filter around the format, whereas zip and 7z compress within
        // the format itself.
        Check(a, format == PackFormat::TarGz    ? archive_write_add_filter_gzip(a)
                 : format == PackFormat::TarBz2 ? archive_write_add_filter_bzip2(a)
                 : format == PackFormat::TarXz  ? archive_write_add_filter_xz(a)
                                                : archive_write_add_filter_zstd(a));
        break;
    case PackFormat::SevenZip:
        Check(a, archive_write_set_format_7zip(a));
        break;
    }
    // The option addresses the zip writer by name, so a passphrase belongs with PackFormat::Zip.
    if (!passphrase.empty()) {
        Check(a, archive_write_set_options(a, "zip:encryption=zipcrypt"));
        Check(a, archive_write_set_passphrase(a, passphrase.c_str()));
    }
    Check(a, archive_write_open_filename(a, fileName.c_str()));
    for (const PackEntry& item : entries) {
        std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(), &archive_entry_free);
        archive_entry_set_pathname(entry.get(), item.path.c_str());
        archive_entry_set_perm(entry.get(), 0644);
        switch (item.kind) {
        case PackEntry::File:
            archive_entry_set_filetype(entry.get(), AE_IFREG);
            // The size has to be known before the header is written, as a tar header precedes its
            // data. For links, bytes holds the target and no data follows.
            archive_entry_set_size(entry.get(), static_cast<la_int64_t>(item.bytes.size()));
            break;
        case PackEntry::Symlink:
            archive_entry_set_filetype(entry.get(), AE_IFLNK);
            archive_entry_set_symlink(entry.get(), item.bytes.c_str());
            break;
        case PackEntry::HardLink:
            archive_entry_set_filetype(entry.get(), AE_IFREG);
            archive_entry_set_hardlink(entry.get(), item.bytes.c_str());
            break;
        }
        Check(a, archive_write_header(a, entry.get()));
        // archive_write_data returns a byte count, not a status, so a negative result is passed on
        // as ARCHIVE_FATAL to make Check throw.
        if (item.kind == PackEntry::File && !item.bytes.empty())
            if (archive_write_data(a, item.bytes.data(), item.bytes.size()) < 0)
                Check(a, ARCHIVE_FATAL);
    }
    // Closing writes the end of the pack, such as a zip's directory; done here, a failure is
    // reported.
    Check(a, archive_write_close(a));
}

}  // namespace importing::testing
