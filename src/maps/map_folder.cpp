// SPDX-License-Identifier: MIT
#include "maps/case_order.h"
#include "maps/maps.h"
#include "maps/platform.h"
#include "maps/regular_file.h"
#include "maps/text_case.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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

}  // namespace

FolderListing ListFolder(const std::string& folder)
{
    const auto fail = [&folder](int error) {
        throw MapError("Cannot list the maps of the folder \"" + folder + "\": " + platform::ErrorText(error) + ".");
    };
    FolderListing listing;
    const int error = platform::ReadFolder(folder, [&listing](std::string_view name, EntryType type, bool isFolder) {
        // Anything that is not a folder is listed; reading it later tells the
        // user what is wrong with it.
        if (isFolder)
            listing.subfolders.emplace_back(name);
        else if (IsMapFileName(name))
            listing.maps.push_back({std::string(name), type});
    });
    if (error != 0)
        fail(error);
    SortIgnoringCase(listing.maps, [](const MapEntry& entry) -> const std::string& { return entry.fileName; });
    SortIgnoringCase(listing.subfolders, [](const std::string& name) -> const std::string& { return name; });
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
    std::uintmax_t size = 0;
    if (const int error = platform::FileSize(fileName, size); error != 0)
        throw MapError("Cannot take the size of map \"" + fileName + "\": " + platform::ErrorText(error) + ".");
    return size;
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
