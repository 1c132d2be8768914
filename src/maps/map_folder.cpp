// SPDX-License-Identifier: MIT
#include "maps/case_order.h"
#include "maps/early_reads.h"
#include "maps/maps.h"
#include "maps/open_folder.h"
#include "maps/platform.h"
#include "maps/reader_pool.h"
#include "maps/regular_file.h"
#include "maps/utf8_lines.h"
#include "maps/text_case.h"
#include "maps/window_thread.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace maps {

bool IsMapFileName(std::string_view name)
{
    if (name.size() < 4)
        return false;
    // No byte beyond ASCII lowers to an ASCII letter: folding ASCII alone decides.
    const std::string_view extension = name.substr(name.size() - 4);
    return extension[0] == '.' && FoldAscii(extension[1]) == 'm' && FoldAscii(extension[2]) == 'p'
        && (FoldAscii(extension[3]) == 'r' || FoldAscii(extension[3]) == 's');
}


namespace {

// `shownName` is the folder as messages name it.
FolderListing ListFolderIn(platform::Dir dir, const std::string& folder, const std::string& shownName,
                           const std::function<void()>& entryRead = {})
{
    const auto fail = [&shownName](int error) {
        const std::string reason = platform::ErrorText(error);
        throw MapError(MapFailure::ListFolder, "Cannot list the maps of the folder \"" + shownName + "\": " + reason + ".",
                       shownName, reason);
    };
    // The maps' entries are made once, in listing order, from names sorted
    // while the folder is still being read.
    ListingOrder names;
    FolderListing listing;
    // The readers of a search to come may read the maps as they are found.
    EarlyReads* const early = folder == "." || folder.empty() ? EarlyReadsForListing(dir) : nullptr;
    const int error = platform::ReadFolder(dir, folder, [&](std::string_view name, EntryType type, bool isFolder) {
        if (entryRead)
            entryRead();
        // Anything that is not a folder is listed; reading it later tells the
        // user what is wrong with it.
        if (isFolder) {
            listing.subfolders.emplace_back(name);
        } else if (IsMapFileName(name)) {
            if (early)
                early->Found(name, type);
            names.Add(name, type);
        }
    });
    if (error != 0)
        fail(error);
    if (early)
        early->FolderRead();
    listing.maps.reserve(names.size());
    names.Visit([&](std::string_view name, EntryType type) { listing.maps.push_back({std::string(name), type}); });
    if (early)
        early->ListingDone();
    return listing;
}

std::uintmax_t MapFileSizeIn(platform::Dir dir, const std::string& fileName)
{
    std::uintmax_t size = 0;
    if (const int error = platform::FileSize(dir, fileName, size); error != 0)
        throw MapError(MapFailure::TakeSize,
                       "Cannot take the size of map \"" + fileName + "\": " + platform::ErrorText(error) + ".", fileName,
                       platform::ErrorText(error));
    return size;
}

[[noreturn]] void ThrowTooLarge(const std::string& fileName, std::uintmax_t size)
{
    throw MapError("Cannot show map \"" + fileName + "\": the file is too large to show (" + std::to_string(size) +
                   " bytes).");
}


// Reads of a large text are cut to this, so that a slow share shows progress.
constexpr std::size_t kTextChunk = 1024 * 1024;

std::string ReadMapTextIn(platform::Dir dir, const std::string& fileName, std::uintmax_t maxBytes,
                          const std::function<void()>& chunkRead = {})
{
    RegularFile file(dir, fileName);
    if (file.Size() > maxBytes)
        ThrowTooLarge(fileName, file.Size());
    std::string text(static_cast<std::size_t>(file.Size()), '\0');
    std::size_t filled = 0;
    while (filled < text.size()) {
        const std::size_t got = file.Read(text.data() + filled, std::min(kTextChunk, text.size() - filled));
        if (got == 0)
            break;
        filled += got;
        if (chunkRead)
            chunkRead();
    }
    // The file may have grown since its size was taken: what follows is read
    // in small pieces, so that the text is not moved into a block twice its
    // size for a file that has not grown, and never more than one byte
    // beyond maxBytes, which is enough to know it is too large.
    const std::uintmax_t limit = maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
    if (filled == text.size()) {
        char more[16384];
        while (filled < limit) {
            const auto want = static_cast<std::size_t>(std::min<std::uintmax_t>(sizeof more, limit - filled));
            const std::size_t got = file.Read(more, want);
            if (got == 0)
                break;
            text.append(more, got);
            filled += got;
            if (chunkRead)
                chunkRead();
        }
    }
    if (filled > maxBytes)
        ThrowTooLarge(fileName, std::max<std::uintmax_t>(file.Size(), filled));
    text.resize(filled);
    return text;
}


}  // namespace

FolderListing ListFolder(const std::string& folder)
{
    detail::ExpectOffWindowThread();
    return ListFolderIn(platform::kCurrentDir, folder, folder);
}

std::uintmax_t MapFileSize(const std::string& fileName)
{
    detail::ExpectOffWindowThread();
    return MapFileSizeIn(platform::kCurrentDir, fileName);
}


FolderListing ListFolder(const OpenFolder& folder, const std::string& shownPath,
                         const std::function<void()>& entryRead)
{
    detail::ExpectOffWindowThread();
    return ListFolderIn(DirOf(folder), ".", shownPath, entryRead);
}

std::uintmax_t MapFileSize(const OpenFolder& folder, const std::string& fileName)
{
    detail::ExpectOffWindowThread();
    return MapFileSizeIn(DirOf(folder), fileName);
}

std::string ReadMapText(const OpenFolder& folder, const std::string& fileName, std::uintmax_t maxBytes,
                        const std::function<void()>& chunkRead)
{
    detail::ExpectOffWindowThread();
    return ReadMapTextIn(DirOf(folder), fileName, maxBytes, chunkRead);
}


void WriteMapText(const std::string& fileName, std::uintmax_t maxBytes, const TextPieceWriter& write)
{
    RegularFile file(platform::kCurrentDir, fileName);
    if (file.Size() > maxBytes)
        ThrowTooLarge(fileName, file.Size());
    Utf8LineWriter writer(write);
    // Pieces the size of a pipe's, read into one buffer left unset, as the
    // reads fill it: no page of the text is held more than once, and the
    // buffer and the piece made from it stay in the processor's cache between
    // the read and the write.
    constexpr std::size_t kReadBytes = 64 * 1024;
    const auto buffer = std::make_unique_for_overwrite<char[]>(kReadBytes);
    std::uintmax_t read = 0;
    for (;;) {
        const std::size_t got = file.Read(buffer.get(), kReadBytes);
        if (got == 0)
            break;
        read += got;
        // Grown past the limit since it was opened: what is written stays
        // within the limit, and the message says the rest is missing.
        if (read > maxBytes) {
            writer.Add(std::string_view(buffer.get(), got - static_cast<std::size_t>(read - maxBytes)));
            writer.Finish();
            ThrowTooLarge(fileName, read);
        }
        writer.Add(std::string_view(buffer.get(), got));
    }
    writer.Finish();
}

}  // namespace maps
