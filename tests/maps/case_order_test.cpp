// SPDX-License-Identifier: MIT
#include "maps/case_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace maps {
namespace {

// The items in listing order, as a listing orders its maps.
template <typename Item, typename NameOf>
void SortIgnoringCase(std::vector<Item>& items, NameOf nameOf)
{
    std::vector<Item> sorted;
    sorted.reserve(items.size());
    InListingOrder(
        items.size(), [&](std::size_t i) { return std::string_view(nameOf(items[i])); },
        [&](std::size_t i) { sorted.push_back(std::move(items[i])); }, [](std::size_t) {});
    items = std::move(sorted);
}

// A folder's names in listing order: letters ignore case and tie by their
// bytes (capitals first); '[' and '_' lie between the capitals and the small
// letters, and so come before every letter once capitals are folded; bytes
// beyond ASCII have no case and come after every ASCII byte; a name comes
// before its longer names; names alike in their first eight bytes go by the rest.
const std::vector<std::string> kOrdered{
    "0.mpr",
    "[x].mpr",
    "_x.mpr",
    "A.MPS",
    "A.mps",
    "a.MPS",
    "a.mps",
    "a.mps2",
    "a_b.mpr",
    "aB.mpr",
    "ab.mpr",
    "ab[.mpr",
    "caf\xC3\x89.mpr",
    "caf\xC3\xA9.mpr",
    "Harbour-0001.mpr",
    "harbour-0001.mps",
    "HARBOUR-0002.mpr",
    "harbour-00021.mpr",
    "harbour-0003.mpr",
    "Zz.mpr",
    "\xC3\x89t\xC3\xA9.mpr",
    "\xFF\xFE.mpr",
};

TEST(SortIgnoringCase, GivesTheListingOrderFromAnyOrder)
{
    std::mt19937 random(27);
    for (int round = 0; round < 50; ++round) {
        std::vector<std::string> names = kOrdered;
        std::shuffle(names.begin(), names.end(), random);
        SortIgnoringCase(names, [](const std::string& name) -> const std::string& { return name; });
        EXPECT_EQ(names, kOrdered);
    }
}

// A list long enough to be sorted in parts on several threads and merged:
// each number's names in the order above, the numbers in turn.
TEST(SortIgnoringCase, GivesTheSameOrderToAListSortedInParts)
{
    std::vector<std::string> ordered;
    for (int number = 0; number < 4000; ++number) {
        std::string prefix = std::to_string(number);
        prefix.insert(0, 6 - prefix.size(), '0');
        for (const std::string& name : kOrdered)
            ordered.push_back(prefix + "-" + name);
    }
    ASSERT_GT(ordered.size(), 4 * case_order::kRecordsPerSortThread);
    std::vector<std::string> names = ordered;
    std::shuffle(names.begin(), names.end(), std::mt19937(1252));
    SortIgnoringCase(names, [](const std::string& name) -> const std::string& { return name; });
    EXPECT_TRUE(names == ordered);
}

TEST(SortIgnoringCase, KeepsWhatItemsCarryAndHandlesEmptyAndSingleLists)
{
    struct Item {
        std::string name;
        int payload;
    };
    std::vector<Item> items{{"b.mpr", 2}, {"C.mpr", 3}, {"a.mpr", 1}};
    const auto nameOf = [](const Item& item) -> const std::string& { return item.name; };
    SortIgnoringCase(items, nameOf);
    ASSERT_EQ(items.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(items[static_cast<std::size_t>(i)].payload, i + 1);

    std::vector<Item> none;
    SortIgnoringCase(none, nameOf);
    EXPECT_TRUE(none.empty());
    std::vector<Item> one{{"x.mpr", 7}};
    SortIgnoringCase(one, nameOf);
    EXPECT_EQ(one.front().payload, 7);
}

}  // namespace
}  // namespace maps
