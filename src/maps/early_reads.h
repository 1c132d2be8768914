// SPDX-License-Identifier: MIT
// Maps read while their folder is still being listed. Listing a folder of
// thousands of maps is mostly the kernel's reading of the directory, on one
// thread; the readers of the search that follows would otherwise wait for
// all of it and then for the sort. Here they read the maps in the order the
// listing finds them, and the search takes each result instead of reading
// that map again. Internal to the core.
#pragma once

#include "maps/maps.h"
#include "maps/platform.h"
#include "maps/regular_file.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace maps {

// The most maps read while a folder is listed, so that a folder of a million
// costs a few MiB more at most: the rest are read in listing order. A caller
// that knows its folder to be large asks for fewer (ReadersAhead).
constexpr std::size_t kMaxEarlyReads = ReadersAhead::kMostEarlyReads;

class EarlyReads {
public:
    // The listing's maps resolve against `dir`; at most `limit` of them
    // (1 to kMaxEarlyReads) are read. `workAdded` wakes a reader, called a
    // few times a hundred names, not for each; with true, at the end of the
    // folder, every reader.
    EarlyReads(platform::Dir dir, std::size_t limit, std::function<void(bool last)> workAdded);
    ~EarlyReads();
    EarlyReads(const EarlyReads&) = delete;
    EarlyReads& operator=(const EarlyReads&) = delete;

    platform::Dir dir() const { return dir_; }

    // The listing's side, on its thread: each map name as it is found, then
    // the end of the folder, then the end of the listing.
    void Found(std::string_view name, EntryType type);
    void FolderRead();
    void ListingDone() { listed_ = true; }
    // Whether the listing has ended, so that its results can be taken.
    bool Listed() const { return listed_; }

    // A reader's side: reads one map found and not yet read; false when
    // there is none for now.
    bool ReadOne();
    bool HasWork() const;
    // How many maps found wait for a reader.
    std::size_t Backlog() const;
    // No more reads start; the ones under way end.
    void Stop();

    // The search's side, once the listing has ended: the result of the map
    // `entry` names, when the listing found it of the same type and it was
    // read early; waits for a read under way. Empty otherwise, and the caller
    // reads it, which no early read then does.
    std::optional<SearchResult> Take(const MapEntry& entry);

private:
    struct FoundMap;
    FoundMap& FoundAt(std::size_t index) const;
    SearchResult* ResultAt(std::size_t index) const;

    const platform::Dir dir_;
    const std::size_t limit_;
    const std::size_t cells_;  // of byName_: a power of two, at least twice the limit
    const std::function<void(bool last)> workAdded_;
    std::unique_ptr<FolderCheck> check_;  // made with the first name
    // Room for `limit_` maps, each constructed as it is found, and for
    // their results, each constructed by its reader: a small folder touches
    // only the memory of its own maps, and the listing's thread, which
    // everything else waits for, only that of their names.
    std::unique_ptr<unsigned char[]> found_storage_;
    std::unique_ptr<unsigned char[]> result_storage_;
    std::size_t found_ = 0;               // the listing's side only
    std::atomic<std::size_t> published_{0};  // slots the readers may take
    std::atomic<std::size_t> next_{0};       // the next slot a reader tries
    std::atomic<bool> stopped_{false};
    // The slots by their names: open addressing, each cell a slot's index
    // plus one, 0 for none; written by the listing's thread only, read once it has ended.
    std::vector<std::uint32_t> byName_;
    bool listed_ = false;
};

}  // namespace maps
