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
// the first read of a search. Each merge copies its first half into
// `scratch` (room for half the range); the two halves' merges use its two
// halves, so that one buffer, freed with the sort, serves them all, and the
// listing's peak memory stays where the sorted list is made.
template <typename Record, typename Compare>
void SortInParts(Record* first, Record* last, Compare less, int depth, Record* scratch)
{
    const auto count = static_cast<std::size_t>(last - first);
    if (depth <= 0 || count < 2 * kRecordsPerSortThread) {
        std::sort(first, last, less);
        return;
    }
    const std::size_t left = count / 2;
    Record* const middle = first + left;
    Record* const rightScratch = scratch + left / 2;
    std::thread firstHalf;
    try {
        firstHalf = std::thread([=] { SortInParts(first, middle, less, depth - 1, scratch); });
    } catch (const std::system_error&) {
        std::sort(first, last, less);
        return;
    }
    SortInParts(middle, last, less, depth - 1, rightScratch);
    firstHalf.join();
    // The output never overtakes the second half's next record.
    std::copy(first, middle, scratch);
    const Record* a = scratch;
    const Record* const aEnd = scratch + left;
    const Record* b = middle;
    Record* out = first;
    while (a != aEnd && b != last)
        *out++ = less(*b, *a) ? *b++ : *a++;
    std::copy(a, aEnd, out);
}

// Levels of halving: a part for each core, at most eight.
inline int SortDepth()
{
    const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    return std::bit_width(cores) - 1;
}

// Each sort record carries a name's first sixteen folded bytes as numbers,
// and the folded bytes past them go into one buffer: most comparisons of a
// large folder end at the numbers, also where its names share a long prefix,
// without touching the names elsewhere in memory, so the sort of a million
// names costs little more a name than that of a thousand. Offsets are of 32
// bits wherever the names allow: a million names then cost 24 MiB of records
// and offsets, and their folded tails (none for names of sixteen bytes or
// fewer, nearly all) beside. The records and folded tails are let go before
// the order is handed out, so that what the caller builds from it costs
// little more than they did.
template <typename Offset, typename NameAt>
std::vector<Offset> Order(std::size_t count, NameAt nameAt)
{
    constexpr std::size_t kKeyWords = 4;
    constexpr std::size_t kKeyBytes = kKeyWords * sizeof(std::uint32_t);
    struct Record {
        std::uint32_t key[kKeyWords];  // the first folded bytes, the first the highest; zeros past the end
        Offset index;
    };
    std::size_t tailBytes = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t size = std::string_view(nameAt(i)).size();
        tailBytes += size - std::min(size, kKeyBytes);
    }
    std::string folded;  // the folded bytes of each name past its first sixteen
    folded.reserve(tailBytes);
    std::vector<Offset> starts;  // of each name's folded tail, and the end
    starts.reserve(count + 1);
    std::vector<Record> records;
    // Bounded only so that the compiler sees the size cannot wrap: a count
    // beyond it fails at the first record past it all the same.
    records.reserve(std::min(count, records.max_size()));
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view name = nameAt(i);
        starts.push_back(static_cast<Offset>(folded.size()));
        unsigned char head[kKeyBytes] = {};
        const std::size_t headBytes = std::min(name.size(), kKeyBytes);
        for (std::size_t b = 0; b < headBytes; ++b)
            head[b] = static_cast<unsigned char>(FoldAscii(name[b]));
        for (std::size_t b = headBytes; b < name.size(); ++b)
            folded += FoldAscii(name[b]);
        Record record{{0, 0, 0, 0}, static_cast<Offset>(i)};
        for (std::size_t w = 0; w < kKeyWords; ++w)
            record.key[w] = std::uint32_t{head[4 * w]} << 24 | std::uint32_t{head[4 * w + 1]} << 16 |
                            std::uint32_t{head[4 * w + 2]} << 8 | std::uint32_t{head[4 * w + 3]};
        records.push_back(record);
    }
    starts.push_back(static_cast<Offset>(folded.size()));
    const auto rest = [&](Offset index) {
        return std::string_view(folded).substr(starts[index], starts[index + 1] - starts[index]);
    };
    // No name holds a zero byte, so equal keys mean equal first bytes and, for
    // a name shorter than the key, equal names; string_view compares as unsigned bytes.
    const auto less = [&](const Record& a, const Record& b) {
        for (std::size_t w = 0; w < kKeyWords; ++w)
            if (a.key[w] != b.key[w])
                return a.key[w] < b.key[w];
        if (const int byRest = rest(a.index).compare(rest(b.index)); byRest != 0)
            return byRest < 0;
        return std::string_view(nameAt(a.index)) < std::string_view(nameAt(b.index));
    };
    {
        std::vector<Record> scratch(records.size() >= 2 * kRecordsPerSortThread ? records.size() / 2 : 0);
        SortInParts(records.data(), records.data() + records.size(), less, SortDepth(), scratch.data());
    }
    std::vector<Offset>& order = starts;
    order.resize(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        order[i] = records[i].index;
    return std::move(order);
}

// Hands `take` each index in the order, `fetch` being told a few dozen ahead,
// so that the loads of what is taken overlap instead of each waiting for the
// one before: in order the takes are independent of each other, where
// following the permutation's cycles in place would chain them (a million
// shuffled names took 360 ms instead of 470 that way).
template <typename Offset, typename Take, typename Fetch>
void Visit(const std::vector<Offset>& order, Take take, Fetch fetch)
{
    constexpr std::size_t kFetchAhead = 32;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i + kFetchAhead < order.size())
            fetch(static_cast<std::size_t>(order[i + kFetchAhead]));
        take(static_cast<std::size_t>(order[i]));
    }
}

}  // namespace case_order

// Calls `take` with the indexes of `count` names (`nameAt(i)` the i-th) in
// listing order, and `fetch` with each a few dozen before.
template <typename NameAt, typename Take, typename Fetch>
void InListingOrder(std::size_t count, NameAt nameAt, Take take, Fetch fetch)
{
    std::size_t nameBytes = 0;
    for (std::size_t i = 0; i < count; ++i)
        nameBytes += std::string_view(nameAt(i)).size();
    if (nameBytes < std::numeric_limits<std::uint32_t>::max() && count < std::numeric_limits<std::uint32_t>::max())
        case_order::Visit(case_order::Order<std::uint32_t>(count, nameAt), take, fetch);
    else
        case_order::Visit(case_order::Order<std::size_t>(count, nameAt), take, fetch);
}

}  // namespace maps
