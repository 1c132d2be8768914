// SPDX-License-Identifier: MIT
// The order of a folder's listing: names compared with ASCII letters folded
// to lower case, as unsigned bytes; names equal that way go by their bytes.
// Internal to the core.
#pragma once

#include "maps/maps.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace maps {

// Gathers a folder's names while the folder is read and hands them back in
// listing order. The names are sorted in parts of kPartNames on a thread of
// its own as the parts fill, and the sorted parts merged into one run, so
// that a large folder's sort is done while the system is still listing it:
// what is left once the folder is read is the last part's sort and a merge
// of two runs into the caller's list. A folder smaller than a part is sorted
// on the caller's thread, no thread started. Names hold no zero byte.
class ListingOrder {
public:
    static constexpr std::size_t kPartNames = 65536;
    static constexpr std::uint8_t kStored = 0xFF;

    ListingOrder() = default;
    ~ListingOrder();
    ListingOrder(const ListingOrder&) = delete;
    ListingOrder& operator=(const ListingOrder&) = delete;

    void Add(std::string_view name, EntryType type);
    std::size_t size() const { return count_; }
    // Calls `take` with every name in listing order, once; the names added
    // are let go as it returns.
    void Visit(const std::function<void(std::string_view name, EntryType type)>& take);

    // What a name is sorted by; public for the sort's own helpers.
    struct Record {
        // The first sixteen folded bytes, the first the highest; zeros past the end.
        std::uint64_t high;
        std::uint64_t low;
        // For a name of more than sixteen bytes, where its part's store holds
        // its length, its bytes and its folded bytes past the sixteenth.
        std::uint32_t stored;
        // Which of the first sixteen bytes are capitals, the first the highest:
        // the key and this give back a short name with no look elsewhere.
        std::uint16_t capitals;
        std::uint8_t size;  // the name's bytes, or kStored
        std::uint8_t type;  // an EntryType
    };
    struct Part {
        std::vector<Record> records;
        std::string store;
    };

private:
    static constexpr std::size_t kNoPart = static_cast<std::size_t>(-1);

    void ClosePart();
    void SortParts();  // the sorting thread's loop
    // Sorts the next part not claimed yet and gives its index, or kNoPart.
    std::size_t SortNextPart();
    // Merges the sorted parts from mergedUpTo_ on into merged_, unless
    // their names are too many bytes for one store.
    void MergeIntoRun(const std::vector<Part*>& parts);

    std::size_t count_ = 0;
    Part open_;
    // Closed parts; a deque, so that a part being sorted stays in place as more come.
    std::deque<Part> closed_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t claimed_ = 0;  // parts taken for sorting
    std::size_t sorted_ = 0;
    bool finished_ = false;
    bool noSorter_ = false;  // the system would start no thread: the parts wait for Visit
    // Sorted parts merged while the folder is read: only the sorting thread
    // touches these until Visit has joined it.
    Part merged_;
    std::size_t mergedUpTo_ = 0;  // the parts before this are in merged_
    std::thread sorter_;
};

}  // namespace maps
