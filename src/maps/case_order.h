// SPDX-License-Identifier: MIT
// The order of a folder's listing: names compared with ASCII letters folded
// to lower case, as unsigned bytes; names equal that way go by their bytes.
// Internal to the core.
#pragma once

#include "maps/text_case.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace maps {

namespace case_order {

// Below this many a part, a list is sorted on one thread: a thread costs
// about as much to start as sorting a few thousand records.
inline constexpr std::size_t kRecordsPerSortThread = 16384;

// std::sort's order (the comparison is a total order on the names, so any
// correct sort gives the same list), in halves sorted on two threads and
// then merged, down to `depth` levels: the sort of a large folder is most
// of its listing after the reading of the folder itself, and holds back
// the first read of a search.
template <typename Iterator, typename Compare>
void SortInParts(Iterator first, Iterator last, Compare less, int depth)
{
    const auto count = static_cast<std::size_t>(last - first);
    if (depth <= 0 || count < 2 * kRecordsPerSortThread) {
        std::sort(first, last, less);
        return;
    }
    const Iterator middle = first + static_cast<std::ptrdiff_t>(count / 2);
    std::thread firstHalf;
    try {
        firstHalf = std::thread([=] { SortInParts(first, middle, less, depth - 1); });
    } catch (const std::system_error&) {
        std::sort(first, last, less);
        return;
    }
    SortInParts(middle, last, less, depth - 1);
    firstHalf.join();
    std::inplace_merge(first, middle, last, less);
}

// Levels of halving: a part for each core, at most eight.
inline int SortDepth()
{
    const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    return std::bit_width(cores) - 1;
}

// Each name is folded once into one buffer of exactly their length, and each
// sort record carries its first sixteen folded bytes as numbers: most
// comparisons of a large folder end there, also where its names share a long
// prefix, without touching the names elsewhere in memory, so the sort of a
// million names costs little more a name than that of a thousand. Offsets
// are of 32 bits wherever the names allow: a million names then cost 20 MiB
// of records and offsets beside the folded names.
template <typename Offset, typename Item, typename NameOf>
void Sort(std::vector<Item>& items, NameOf nameOf, std::size_t foldedBytes)
{
    constexpr std::size_t kKeyWords = 4;
    constexpr std::size_t kKeyBytes = kKeyWords * sizeof(std::uint32_t);
    struct Record {
        std::uint32_t key[kKeyWords];  // the first folded bytes, the first the highest; zeros past the end
        Offset index;
    };
    std::string folded;
    folded.reserve(foldedBytes);
    std::vector<Offset> starts;  // of each item's folded name, and the end
    starts.reserve(items.size() + 1);
    std::vector<Record> records;
    records.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string_view name = nameOf(items[i]);
        const std::size_t start = folded.size();
        starts.push_back(static_cast<Offset>(start));
        folded.resize(start + name.size());
        char* const fold = folded.data() + start;
        for (std::size_t b = 0; b < name.size(); ++b)
            fold[b] = FoldAscii(name[b]);
        unsigned char head[kKeyBytes] = {};
        std::copy_n(fold, std::min(name.size(), kKeyBytes), head);
        Record record{{0, 0, 0, 0}, static_cast<Offset>(i)};
        for (std::size_t w = 0; w < kKeyWords; ++w)
            record.key[w] = std::uint32_t{head[4 * w]} << 24 | std::uint32_t{head[4 * w + 1]} << 16 |
                            std::uint32_t{head[4 * w + 2]} << 8 | std::uint32_t{head[4 * w + 3]};
        records.push_back(record);
    }
    starts.push_back(static_cast<Offset>(folded.size()));
    const auto rest = [&](Offset index) {
        const std::size_t begin = std::min<std::size_t>(starts[index] + kKeyBytes, starts[index + 1]);
        return std::string_view(folded).substr(begin, starts[index + 1] - begin);
    };
    // No name holds a zero byte, so equal keys mean equal first bytes and, for
    // a name shorter than the key, equal names; string_view compares as unsigned bytes.
    const auto less = [&](const Record& a, const Record& b) {
        for (std::size_t w = 0; w < kKeyWords; ++w)
            if (a.key[w] != b.key[w])
                return a.key[w] < b.key[w];
        if (const int byRest = rest(a.index).compare(rest(b.index)); byRest != 0)
            return byRest < 0;
        return std::string_view(nameOf(items[a.index])) < std::string_view(nameOf(items[b.index]));
    };
    SortInParts(records.begin(), records.end(), less, SortDepth());
    // The items moved in order into a second list. Following the permutation's
    // cycles in place would make each move wait for the one before it to come
    // from memory; in record order the moves are independent, and the sort
    // of a million shuffled names took 360 ms instead of 470. The offsets'
    // list takes the order, and the records and folded names are let go
    // first, so that the second list costs little more than they did.
    std::vector<Offset>& order = starts;
    order.resize(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        order[i] = records[i].index;
    std::vector<Record>().swap(records);
    std::string().swap(folded);
    // The items are fetched from memory a few dozen ahead of their moves, so
    // that their loads overlap instead of each waiting for the one before.
    constexpr std::size_t kFetchAhead = 32;
    std::vector<Item> sorted;
    sorted.reserve(items.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
#if defined(__GNUC__) || defined(__clang__)
        if (i + kFetchAhead < order.size())
            __builtin_prefetch(&items[order[i + kFetchAhead]]);
#endif
        sorted.push_back(std::move(items[order[i]]));
    }
    items = std::move(sorted);
}

}  // namespace case_order

template <typename Item, typename NameOf>
void SortIgnoringCase(std::vector<Item>& items, NameOf nameOf)
{
    std::size_t foldedBytes = 0;
    for (const Item& item : items)
        foldedBytes += std::string_view(nameOf(item)).size();
    if (foldedBytes < std::numeric_limits<std::uint32_t>::max() && items.size() < std::numeric_limits<std::uint32_t>::max())
        case_order::Sort<std::uint32_t>(items, nameOf, foldedBytes);
    else
        case_order::Sort<std::size_t>(items, nameOf, foldedBytes);
}

}  // namespace maps
