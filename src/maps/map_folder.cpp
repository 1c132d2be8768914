#include "maps/maps.h"
#include "maps/regular_file.h"
#include "maps/text_case.h"

#include <algorithm>
#include <cerrno>
#include <compare>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <utility>

namespace maps {

namespace {

bool IsMapFileName(std::string_view name)
{
    if (name.size() < 4)
        return false;
    const std::string_view extension = name.substr(name.size() - 4);
    return extension[0] == '.' && LowerChar(extension[1]) == 'm' && LowerChar(extension[2]) == 'p'
        && (LowerChar(extension[3]) == 'r' || LowerChar(extension[3]) == 's');
}

// Follows links: a link to a folder is a folder, a dangling one is not.
bool IsFolder(DIR* folder, const dirent& entry)
{
    if (entry.d_type == DT_DIR)
        return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return false;
    struct stat info {};
    return ::fstatat(::dirfd(folder), entry.d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
}

// No call of its own: a file system that gives no type leaves it Unknown.
EntryType TypeOf(const dirent& entry)
{
    switch (entry.d_type) {
    case DT_REG:
        return EntryType::RegularFile;
    case DT_LNK:
        return EntryType::Symlink;
    case DT_UNKNOWN:
        return EntryType::Unknown;
    default:
        return EntryType::Other;
    }
}

// Case-insensitive (ASCII) order; names equal that way go by their bytes.
bool ComesBefore(const std::string& a, const std::string& b)
{
    const auto order = std::lexicographical_compare_three_way(
        a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return static_cast<unsigned char>(FoldAscii(x)) <=> static_cast<unsigned char>(FoldAscii(y));
        });
    return order != 0 ? order < 0 : a < b;
}

}  // namespace

FolderListing ListFolder(const std::string& folder)
{
    const auto fail = [&folder](int error) {
        throw MapError("Cannot list the maps of the folder \"" + folder + "\": " + std::strerror(error) + ".");
    };
    // readdir rather than std::filesystem: the entry's own type spares a stat
    // per file, which a folder of thousands of maps notices.
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(folder.c_str()), ::closedir);
    if (!entries)
        fail(errno);
    FolderListing listing;
    while (true) {
        errno = 0;
        const dirent* entry = ::readdir(entries.get());
        if (!entry)
            break;
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        // Anything that is not a folder is listed; reading it later tells the
        // user what is wrong with it.
        if (IsFolder(entries.get(), *entry))
            listing.subfolders.emplace_back(name);
        else if (IsMapFileName(name))
            listing.maps.push_back({std::string(name), TypeOf(*entry)});
    }
    if (errno != 0)
        fail(errno);
    std::sort(listing.maps.begin(), listing.maps.end(),
              [](const MapEntry& a, const MapEntry& b) { return ComesBefore(a.fileName, b.fileName); });
    std::sort(listing.subfolders.begin(), listing.subfolders.end(), ComesBefore);
    return listing;
}

std::vector<std::string> ListMapFiles(const std::string& folder)
{
    std::vector<std::string> names;
    for (MapEntry& entry : ListFolder(folder).maps)
        names.push_back(std::move(entry.fileName));
    return names;
}

std::uintmax_t MapFileSize(const std::string& fileName)
{
    struct stat info {};
    if (::stat(fileName.c_str(), &info) != 0)
        throw MapError("Cannot take the size of map \"" + fileName + "\": " + std::strerror(errno) + ".");
    return static_cast<std::uintmax_t>(info.st_size);
}

std::string ReadMapText(const std::string& fileName, std::uintmax_t maxBytes)
{
    RegularFile file(fileName);
    const auto tooLarge = [&](std::uintmax_t size) {
        throw MapError("Cannot show map \"" + fileName + "\": the file is too large to show (" +
                       std::to_string(size) + " bytes).");
    };
    if (file.Size() > maxBytes)
        tooLarge(file.Size());
    // The file may grow while it is read: never take more than one byte
    // beyond maxBytes, which is enough to know it is too large.
    const std::uintmax_t limit = maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
    std::string text(static_cast<std::size_t>(file.Size()), '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == text.size()) {
            if (text.size() >= limit)
                break;
            text.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(limit, text.size() + 65536)));
        }
        const std::size_t got = file.Read(text.data() + filled, text.size() - filled);
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > maxBytes)
        tooLarge(std::max<std::uintmax_t>(file.Size(), filled));
    text.resize(filled);
    return text;
}

}  // namespace maps
