// SPDX-License-Identifier: MIT
#include "maps/case_order.h"
#include "maps/maps.h"
#include "maps/platform.h"
#include "maps/regular_file.h"
#include "maps/utf8_lines.h"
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

namespace {

[[noreturn]] void ThrowTooLarge(const std::string& fileName, std::uintmax_t size)
{
    throw MapError("Cannot show map \"" + fileName + "\": the file is too large to show (" + std::to_string(size) +
                   " bytes).");
}

}  // namespace

std::string ReadMapText(const std::string& fileName, std::uintmax_t maxBytes)
{
    RegularFile file(fileName);
    const auto tooLarge = [&](std::uintmax_t size) { ThrowTooLarge(fileName, size); };
    if (file.Size() > maxBytes)
        tooLarge(file.Size());
    // The file may grow while it is read: never take more than one byte
    // beyond maxBytes, which is enough to know it is too large. What comes
    // after the length it had goes through a small buffer, so that the
    // usual file, read whole at once, is never copied to a larger string.
    std::string text(static_cast<std::size_t>(file.Size()), '\0');
    std::size_t filled = 0;
    while (filled < text.size()) {
        const std::size_t got = file.Read(text.data() + filled, text.size() - filled);
        if (got == 0)
            break;
        filled += got;
    }
    if (filled == text.size()) {
        char more[65536];
        while (filled <= maxBytes) {
            const std::uintmax_t left = maxBytes - filled;
            const std::size_t got = file.Read(more, left < sizeof more ? static_cast<std::size_t>(left) + 1 : sizeof more);
            if (got == 0)
                break;
            text.append(more, got);
            filled += got;
        }
    }
    if (filled > maxBytes)
        tooLarge(std::max<std::uintmax_t>(file.Size(), filled));
    text.resize(filled);
    return text;
}

void WriteMapText(const std::string& fileName, std::uintmax_t maxBytes, const TextPieceWriter& write)
{
    RegularFile file(fileName);
    if (file.Size() > maxBytes)
        ThrowTooLarge(fileName, file.Size());
    Utf8LineWriter writer(write);
    // Pieces the size of a pipe's or a disk's large reads, read into one
    // buffer: no page of the text is held more than once.
    std::vector<char> buffer(256 * 1024);
    std::uintmax_t read = 0;
    for (;;) {
        const std::size_t got = file.Read(buffer.data(), buffer.size());
        if (got == 0)
            break;
        read += got;
        // Grown past the limit since it was opened: what is written stays
        // within the limit, and the message says the rest is missing.
        if (read > maxBytes) {
            writer.Add(std::string_view(buffer.data(), got - static_cast<std::size_t>(read - maxBytes)));
            writer.Finish();
            ThrowTooLarge(fileName, read);
        }
        writer.Add(std::string_view(buffer.data(), got));
    }
    writer.Finish();
}

}  // namespace maps
