// SPDX-License-Identifier: MIT
// The order of a folder's listing: names compared with ASCII letters folded
// to lower case, as unsigned bytes; names equal that way go by their bytes.
// Internal to the core.
#pragma once

#include "maps/text_case.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace maps {

// Each name is folded once into one buffer, and each sort record carries its
// first sixteen folded bytes as two numbers: most comparisons of a large
// folder end there, also where its names share a long prefix, without
// touching the names elsewhere in memory, so the sort of a million names
// costs little more a name than that of a thousand.
template <typename Item, typename NameOf>
void SortIgnoringCase(std::vector<Item>& items, NameOf nameOf)
{
    constexpr std::size_t kWordBytes = sizeof(std::uint64_t);
    constexpr std::size_t kKeyBytes = 2 * kWordBytes;
    std::string folded;
    std::vector<std::size_t> starts;  // of each item's folded name, and the end
    starts.reserve(items.size() + 1);
    struct Record {
        std::uint64_t key[2];  // the first folded bytes, the first the highest; zeros past the end
        std::size_t index;
    };
    std::vector<Record> records;
    records.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string_view name = nameOf(items[i]);
        starts.push_back(folded.size());
        Record record{{0, 0}, i};
        for (std::size_t b = 0; b < kKeyBytes; ++b)
            record.key[b / kWordBytes] = record.key[b / kWordBytes] << 8 |
                                         (b < name.size() ? static_cast<unsigned char>(FoldAscii(name[b])) : 0u);
        for (const char c : name)
            folded += FoldAscii(c);
        records.push_back(record);
    }
    starts.push_back(folded.size());
    const auto rest = [&](std::size_t index) {
        const std::size_t begin = std::min(starts[index] + kKeyBytes, starts[index + 1]);
        return std::string_view(folded).substr(begin, starts[index + 1] - begin);
    };
    // No name holds a zero byte, so equal keys mean equal first bytes and, for
    // a name shorter than the key, equal names; string_view compares as unsigned bytes.
    std::sort(records.begin(), records.end(), [&](const Record& a, const Record& b) {
        if (a.key[0] != b.key[0])
            return a.key[0] < b.key[0];
        if (a.key[1] != b.key[1])
            return a.key[1] < b.key[1];
        if (const int byRest = rest(a.index).compare(rest(b.index)); byRest != 0)
            return byRest < 0;
        return std::string_view(nameOf(items[a.index])) < std::string_view(nameOf(items[b.index]));
    });
    // The permutation applied in place, cycle by cycle: no second list of items.
    std::vector<bool> placed(items.size(), false);
    for (std::size_t start = 0; start < records.size(); ++start) {
        if (placed[start])
            continue;
        Item held = std::move(items[start]);
        std::size_t at = start;
        for (;;) {
            placed[at] = true;
            const std::size_t from = records[at].index;
            if (from == start)
                break;
            items[at] = std::move(items[from]);
            at = from;
        }
        items[at] = std::move(held);
    }
}

}  // namespace maps
