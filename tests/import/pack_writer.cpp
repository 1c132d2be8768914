// SPDX-License-Identifier: MIT
#include "pack_writer.h"

#include "maps/maps.h"

#include <archive.h>
#include <archive_entry.h>
#ifndef _WIN32
#include <locale.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>

namespace importing::testing {

namespace {

using Writer = std::unique_ptr<archive, decltype(&archive_write_free)>;

// Throws on failure and lets warnings pass: libarchive's codes are negative, with ARCHIVE_WARN at
// -20, so ARCHIVE_FAILED (-25) and ARCHIVE_FATAL (-30) throw with the archive's own message.
void Check(archive* a, int result)
{
    if (result < ARCHIVE_WARN)
        throw std::runtime_error(std::string("libarchive: ") + archive_error_string(a));
}

// libarchive's write callback: the client pointer is the string given to OpenInMemory. Returning
// the full size tells libarchive that the whole block was taken.
la_ssize_t Append(archive*, void* out, const void* bytes, size_t size)
{
    static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), size);
    return static_cast<la_ssize_t>(size);
}

#ifdef _WIN32
// On Windows libarchive's writers take names beyond ASCII as UTF-16 whatever
// the locale (SetName), and zip writes them as UTF-8 when told.
class Utf8Locale {};

void SetName(archive_entry* entry, const std::string& name, bool utf8)
{
    // A name that does not convert leaves `wide` empty and goes in as plain bytes, just as when
    // `utf8` is false.
    const std::optional<std::u16string> wide = utf8 ? maps::Utf16FromUtf8(name) : std::nullopt;
    if (wide)
        archive_entry_copy_pathname_w(entry, std::wstring(wide->begin(), wide->end()).c_str());
    else
        archive_entry_set_pathname(entry, name.c_str());
}

// ZipOfBytes is left out on purpose, so that its names are not converted.
void NamesAsUtf8(archive* a, PackFormat format)
{
    if (format == PackFormat::Zip)
        Check(a, archive_write_set_options(a, "zip:hdrcharset=UTF-8"));
}
#else
// libarchive takes names in the locale's code, and the tests set none.
class Utf8Locale {
public:
    Utf8Locale() : utf8_(::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{}))
    {
        // A throw here skips the destructor, which is right because the thread's locale has not
        // been switched yet.
        if (!utf8_)
            throw std::runtime_error("no C.UTF-8 locale");
        // uselocale changes the calling thread alone, so the archive must be written on the thread
        // that made this object.
        previous_ = ::uselocale(utf8_);
    }
    // The earlier locale goes back first, since a locale still in use by the thread must not be
    // freed.
    ~Utf8Locale()
    {
        ::uselocale(previous_);
        ::freelocale(utf8_);
    }
    // A copy would free the same locale twice.
    Utf8Locale(const Utf8Locale&) = delete;
    Utf8Locale& operator=(const Utf8Locale&) = delete;

private:
    locale_t utf8_;
    locale_t previous_ = locale_t{};
};

void SetName(archive_entry* entry, const std::string& name, bool)
{
    archive_entry_set_pathname(entry, name.c_str());
}

void NamesAsUtf8(archive*, PackFormat) {}
#endif

bool IsTar(PackFormat format)
{
    return format == PackFormat::Tar || format == PackFormat::TarGz || format == PackFormat::TarBz2 ||
           format == PackFormat::TarXz || format == PackFormat::TarZst;
}

// Chooses the compression around the tar; formats without one add no filter. Called after the
// format is set and before the archive is opened.
void AddFilter(archive* a, PackFormat format)
{
    switch (format) {
    case PackFormat::TarGz:
        return Check(a, archive_write_add_filter_gzip(a));
    case PackFormat::TarBz2:
        return Check(a, archive_write_add_filter_bzip2(a));
    case PackFormat::TarXz:
        return Check(a, archive_write_add_filter_xz(a));
    case PackFormat::TarZst:
        return Check(a, archive_write_add_filter_zstd(a));
    default:
        return;
    }
}

void OpenInMemory(archive* a, std::string& out)
{
    // As archive_write_open_filename does for a file: the last block unpadded.
    Check(a, archive_write_set_bytes_in_last_block(a, 1));
    // `out` is handed over by address and receives blocks until the archive is closed, so it must
    // outlive the writing.
    Check(a, archive_write_open(a, &out, nullptr, Append, nullptr));
}

void WriteData(archive* a, const PackEntry& item)
{
    // A negative count means that the write failed; passing ARCHIVE_FATAL makes Check throw with
    // the archive's message.
    if (!item.bytes.empty() && archive_write_data(a, item.bytes.data(), item.bytes.size()) < 0)
        Check(a, ARCHIVE_FATAL);
    // One buffer of at most 1 MiB is written repeatedly, so gigabytes of zeros need little memory
    // here. For 2.5 MiB of zeros the loop writes 1 MiB, 1 MiB and 512 KiB; for none it does not
    // run.
    const std::string piece(std::min<std::uint64_t>(item.zeros, 1 << 20), '\0');
    for (std::uint64_t left = item.zeros; left > 0;) {
        const std::size_t size = static_cast<std::size_t>(std::min<std::uint64_t>(left, piece.size()));
        if (archive_write_data(a, piece.data(), size) < 0)
            Check(a, ARCHIVE_FATAL);
        left -= size;
    }
}

// Builds the whole pack in memory and returns its bytes. With `filtered` false a tar stays
// uncompressed, so that PatchTarHeaders can edit it before Compressed applies the filter.
std::string Written(PackFormat format, const std::vector<PackEntry>& entries, const std::string& passphrase,
                    bool filtered)
{
    // This tests whether a size is present, not its value, so a declared size of 0 counts too.
    const bool declares = std::any_of(entries.begin(), entries.end(), [](const PackEntry& e) { return e.declared; });
    Writer pack(archive_write_new(), &archive_write_free);
    archive* a = pack.get();
    switch (format) {
    case PackFormat::Zip:
    case PackFormat::ZipOfBytes:
        Check(a, archive_write_set_format_zip(a));
        NamesAsUtf8(a, format);
        // Declared sizes are patched into the directory's 32-bit fields.
        if (declares)
            Check(a, archive_write_set_options(a, "zip:!zip64"));
        // Gigabytes of zeros deflate at the fastest level in a quarter of the time.
        if (std::any_of(entries.begin(), entries.end(), [](const PackEntry& e) { return e.zeros > 0; }))
            Check(a, archive_write_set_options(a, "zip:compression-level=1"));
        break;
    case PackFormat::SevenZip:
        Check(a, archive_write_set_format_7zip(a));
        break;
    default:
        Check(a, archive_write_set_format_pax_restricted(a));
        if (filtered)
            AddFilter(a, format);
        break;
    }
    // The options address the zip writer by its module name, so the format must already be set,
    // and the archive not yet opened.
    if (!passphrase.empty()) {
        Check(a, archive_write_set_options(a, "zip:encryption=zipcrypt"));
        Check(a, archive_write_set_passphrase(a, passphrase.c_str()));
    }
    std::string out;
    OpenInMemory(a, out);
    for (const PackEntry& item : entries) {
        std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(), &archive_entry_free);
        SetName(entry.get(), item.path, format != PackFormat::ZipOfBytes);
        archive_entry_set_perm(entry.get(), 0644);
        switch (item.kind) {
        case PackEntry::File:
            archive_entry_set_filetype(entry.get(), AE_IFREG);
            // A tar entry always gets its true size, even when it declares another:
            // PatchTarHeaders needs it to step over the data to the next header.
            if (!item.declared || IsTar(format))
                archive_entry_set_size(entry.get(), static_cast<la_int64_t>(item.bytes.size() + item.zeros));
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
        // For links `bytes` holds the target, already set on the entry, so no data follows their
        // headers.
        if (item.kind == PackEntry::File)
            WriteData(a, item);
    }
    // Closing flushes the last blocks and the format's trailer into `out`, so it must come before
    // the return. Done explicitly, its failure is also reported.
    Check(a, archive_write_close(a));
    return out;
}

// Finds the first entry with this exact path that declares a size, or null. If several such
// entries share a path, every record of that name gets the first one's size.
const PackEntry* Declaring(const std::vector<PackEntry>& entries, std::string_view path)
{
    for (const PackEntry& entry : entries)
        if (entry.declared && entry.path == path)
            return &entry;
    return nullptr;
}

// Reads a little-endian number from its last byte down: 34 12 gives 0x12, then 0x1234. `at` throws
// if the field runs past the end.
std::uint64_t Little(const std::string& bytes, std::size_t at, int size)
{
    std::uint64_t value = 0;
    for (int i = size; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
    return value;
}

// Overwrites `size` bytes in place, lowest first, without changing the string's length; higher
// bits of the value that do not fit are dropped.
void PutLittle(std::string& bytes, std::size_t at, int size, std::uint64_t value)
{
    for (int i = 0; i < size; ++i, value >>= 8)
        bytes.at(at + static_cast<std::size_t>(i)) = static_cast<char>(value & 0xFF);
}

// The uncompressed size in each declaring entry's record of the zip's directory.
void PatchZipDirectory(std::string& zip, const std::vector<PackEntry>& entries)
{
    // The end record is searched for from the back, because file data earlier in the zip could
    // hold the same four bytes. Its bytes 10 and 16 give the number of records and the directory's
    // offset.
    const std::size_t end = zip.rfind(std::string("PK\x05\x06", 4));
    std::size_t at = static_cast<std::size_t>(Little(zip, end + 16, 4));
    for (std::uint64_t count = Little(zip, end + 10, 2); count-- > 0;) {
        const auto nameSize = static_cast<std::size_t>(Little(zip, at + 28, 2));
        if (const PackEntry* entry = Declaring(entries, std::string_view(zip).substr(at + 46, nameSize)))
            PutLittle(zip, at + 24, 4, *entry->declared);
        // A record is 46 fixed bytes followed by the name, the extra field and the comment, whose
        // lengths stand at 28, 30 and 32.
        at += 46 + nameSize + Little(zip, at + 30, 2) + Little(zip, at + 32, 2);
    }
}

// The size field of each declaring entry's ustar header, and its checksum.
void PatchTarHeaders(std::string& tar, const std::vector<PackEntry>& entries)
{
    // A header starting with a zero byte is the end-of-archive block, where the walk stops.
    for (std::size_t at = 0; at + 512 <= tar.size() && tar[at] != '\0';) {
        // The true size is read before the field is overwritten; stepping by the declared one
        // would miss the next header.
        const std::uint64_t size = std::stoull(tar.substr(at + 124, 12), nullptr, 8);
        if (const PackEntry* entry = Declaring(entries, tar.c_str() + at)) {
            char field[12];
            // Eleven octal digits and a terminating zero fill the 12 bytes: 1000 becomes
            // "00000001750".
            std::snprintf(field, sizeof field, "%011llo", static_cast<unsigned long long>(*entry->declared));
            tar.replace(at + 124, 12, field, 12);
            // The checksum is defined as the sum of the header's bytes with its own field taken as
            // eight spaces, so they go in before summing.
            tar.replace(at + 148, 8, 8, ' ');
            unsigned sum = 0;
            for (std::size_t i = 0; i < 512; ++i)
                sum += static_cast<unsigned char>(tar[at + i]);
            char checksum[8];
            std::snprintf(checksum, sizeof checksum, "%06o", sum);
            // Six digits and a zero are written; the eighth byte keeps its space. The largest sum,
            // 512 * 255, is 377000 in octal and fits.
            tar.replace(at + 148, 7, checksum, 7);
        }
        // Data is padded to whole 512-byte blocks: 1000 bytes take 1024, so the next header is
        // 1536 bytes on.
        at += 512 + (size + 511) / 512 * 512;
    }
}

// Runs a finished tar through the compression filter alone: the raw format writes a single entry's
// data with no header of its own, so the entry's name does not reach the output.
std::string Compressed(const std::string& tar, PackFormat format)
{
    Writer pack(archive_write_new(), &archive_write_free);
    archive* a = pack.get();
    Check(a, archive_write_set_format_raw(a));
    AddFilter(a, format);
    std::string out;
    OpenInMemory(a, out);
    std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(), &archive_entry_free);
    archive_entry_set_pathname(entry.get(), "tar");
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_size(entry.get(), static_cast<la_int64_t>(tar.size()));
    Check(a, archive_write_header(a, entry.get()));
    if (archive_write_data(a, tar.data(), tar.size()) < 0)
        Check(a, ARCHIVE_FATAL);
    Check(a, archive_write_close(a));
    return out;
}

// A file that cannot be opened reads as empty; EncryptSevenZipHeader then fails at its first
// Little, which throws.
std::string Read(const std::string& fileName)
{
    std::ifstream file(fileName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void Save(const std::string& fileName, const std::string& bytes)
{
    std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out a failed write that the destructor would swallow.
    if (!file.flush())
        throw std::runtime_error("cannot write " + fileName);
}

// The bitwise CRC-32 that zip and 7z use, lowest bit first; "123456789" gives 0xCBF43926.
std::uint32_t Crc32(std::string_view bytes)
{
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        // `0 - (crc & 1)` is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// A 7z number: as many leading 1 bits in the first byte as bytes follow.
std::string SevenZipNumber(std::uint64_t value)
{
    int extra = 0;
    while (extra < 8 && value >= std::uint64_t(1) << (7 * (extra + 1)))
        ++extra;
    // The first byte holds the length marks and, below them, the value's highest bits; the rest
    // follow lowest byte first. 300 (0x12C) needs one extra byte and becomes 81 2C.
    std::string out(1, static_cast<char>((0xFF00 >> extra) & 0xFF | (extra < 8 ? value >> (8 * extra) : 0)));
    for (int i = 0; i < extra; ++i)
        out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

}  // namespace

// Both zip formats share a name, so it does not tell them apart.
const char* PackFormatName(PackFormat format)
{
    switch (format) {
    case PackFormat::Zip:
    case PackFormat::ZipOfBytes:
        return "zip";
    case PackFormat::Tar:
        return "tar";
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
    // Held until the function returns, so the locale covers all header writing in Written.
    // ZipOfBytes keeps the thread's own locale.
    std::optional<Utf8Locale> utf8;
    if (format != PackFormat::ZipOfBytes)
        utf8.emplace();
    const bool declares = std::any_of(entries.begin(), entries.end(), [](const PackEntry& e) { return e.declared; });
    // A tar whose headers are rewritten is compressed after.
    std::string pack = Written(format, entries, passphrase, !(declares && IsTar(format)));
    if (declares && IsTar(format)) {
        PatchTarHeaders(pack, entries);
        if (format != PackFormat::Tar)
            pack = Compressed(pack, format);
    } else if (declares) {
        PatchZipDirectory(pack, entries);
    }
    Save(fileName, pack);
}

void EncryptSevenZipHeader(const std::string& fileName)
{
    std::string pack = Read(fileName);
    // The 32-byte start of a 7z holds the header's offset at 12, its size at 20 and its CRC at 28.
    // The offset counts from byte 32.
    const std::uint64_t offset = Little(pack, 12, 8);
    const std::uint64_t size = Little(pack, 20, 8);
    const std::string junk(16, '\x5A');  // the "encrypted" header
    std::string header = "\x17";         // a packed header
    // Describes one packed stream at the old header's offset, 16 bytes long, which is where the
    // junk goes.
    header += "\x06" + SevenZipNumber(offset) + "\x01\x09" + SevenZipNumber(junk.size()) + std::string(1, '\0');
    // One folder of one coder, AES (06F10701) with two bytes of properties.
    header += std::string("\x07\x0B\x01\x00\x01\x24\x06\xF1\x07\x01\x02\x00\x00", 13);
    // States the old header's size as the unpacked size; the two zeros close the folder section
    // and the whole description.
    header += "\x0C" + SevenZipNumber(size) + std::string(2, '\0');
    // Drops the old header and keeps the packed file data before it.
    pack.resize(32 + offset);
    pack += junk + header;
    // The new header follows the junk: an old offset of 100 puts the junk at byte 132 and the
    // header at 148, so the offset becomes 116.
    PutLittle(pack, 12, 8, offset + junk.size());
    PutLittle(pack, 20, 8, header.size());
    PutLittle(pack, 28, 4, Crc32(header));
    // This CRC covers the 20 bytes from 12 to 31, so it must be computed after the offset, size
    // and header CRC are in place.
    PutLittle(pack, 8, 4, Crc32(std::string_view(pack).substr(12, 20)));
    Save(fileName, pack);
}

}  // namespace importing::testing
