// SPDX-License-Identifier: MIT
#include "maps/case_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace maps {
namespace {

// The names in the order a listing gives them. A pause after each part, as
// a slow folder gives, lets the parts be merged before the last name comes.
std::vector<std::string> InListingOrder(const std::vector<std::string>& names, bool pauseEachPart = false)
{
    ListingOrder order;
    for (std::size_t i = 0; i < names.size(); ++i) {
        order.Add(names[i], EntryType::RegularFile);
        if (pauseEachPart && (i + 1) % ListingOrder::kPartNames == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(order.size(), names.size());
    std::vector<std::string> ordered;
    order.Visit([&](std::string_view name, EntryType) { ordered.emplace_back(name); });
    return ordered;
}

// A folder's names in listing order: letters ignore case and tie by their
// bytes (capitals first); '[' and '_' lie between the capitals and the small
// letters, and so come before every letter once capitals are folded; bytes
// beyond ASCII have no case and come after every ASCII byte; a name comes
// before its longer names; names alike in their first sixteen bytes go by the
// rest, and where they are alike folded, by their bytes wherever the case
// differs, before the sixteenth byte or after it.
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
    "Harbour Campaign",
    "Harbour Campaign 01.MPR",
    "Harbour Campaign 01.mpr",
    "harbour campaign 01.MPR",
    "harbour campaign 01.mpr",
    "HARBOUR CAMPAIGN 02.mpr",
    "Harbour-0001.mpr",
    "harbour-0001.mps",
    "HARBOUR-0002.mpr",
    "harbour-00021.mpr",
    "harbour-0003.mpr",
    "Zz.mpr",
    "\xC3\x89t\xC3\xA9.mpr",
    "\xFF\xFE.mpr",
    "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF",
    "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF.mpr",
};

TEST(ListingOrder, GivesTheListingOrderFromAnyOrder)
{
    std::mt19937 random(27);
    for (int round = 0; round < 50; ++round) {
        std::vector<std::string> names = kOrdered;
        std::shuffle(names.begin(), names.end(), random);
        EXPECT_EQ(InListingOrder(names), kOrdered);
    }
}

// A list long enough to be sorted in parts on two threads and merged, in
// five parts, so that the merge has places with no part: each number's names
// in the order above (short names and longer ones), the numbers in turn,
// and the highest names last.
TEST(ListingOrder, GivesTheSameOrderToAListSortedInParts)
{
    std::vector<std::string> ordered;
    for (int number = 0; number < 9000; ++number) {
        char prefix[8];
        std::snprintf(prefix, sizeof prefix, "%04x", number);
        for (const std::string& name : kOrdered)
            ordered.push_back(prefix + name);
    }
    // Keyed as high as a name can be, as a merge marks a part all taken.
    ordered.insert(ordered.end(), kOrdered.end() - 2, kOrdered.end());
    ASSERT_GT(ordered.size(), 4 * ListingOrder::kPartNames);
    ASSERT_LT(ordered.size(), 5 * ListingOrder::kPartNames);
    std::vector<std::string> names = ordered;
    std::shuffle(names.begin(), names.end(), std::mt19937(1252));
    EXPECT_TRUE(InListingOrder(names) == ordered);
    EXPECT_TRUE(InListingOrder(names, true) == ordered);
}

TEST(ListingOrder, KeepsEachNamesTypeAndHandlesEmptyAndSingleLists)
{
    ListingOrder order;
    order.Add("b.mpr", EntryType::Symlink);
    order.Add("C-with-a-longer-name.mpr", EntryType::Other);
    order.Add("a.mpr", EntryType::Unknown);
    std::vector<std::pair<std::string, EntryType>> taken;
    order.Visit([&](std::string_view name, EntryType type) { taken.emplace_back(name, type); });
    const std::vector<std::pair<std::string, EntryType>> expected{
        {"a.mpr", EntryType::Unknown}, {"b.mpr", EntryType::Symlink}, {"C-with-a-longer-name.mpr", EntryType::Other}};
    EXPECT_EQ(taken, expected);

    EXPECT_TRUE(InListingOrder({}).empty());
    EXPECT_EQ(InListingOrder({"x.mpr"}), std::vector<std::string>{"x.mpr"});
}

// A listing that fails part way lets go of names already being sorted.
TEST(ListingOrder, EndsItsSortingWhenLetGoUnvisited)
{
    ListingOrder order;
    for (std::size_t i = 0; i < 3 * ListingOrder::kPartNames; ++i)
        order.Add("map" + std::to_string(i) + ".mpr", EntryType::RegularFile);
}

}  // namespace
}  // namespace maps

namespace maps {
namespace {

// Names equal under Unicode's simple case folding are one name; the folding
// is one value for one, so no name grows or merges with another of a
// different length, and bytes that are no UTF-8 are left as they are.
TEST(FoldedFileName, FoldsEveryScriptOneValueForOne)
{
    struct Same {
        const char* a;
        const char* b;
        bool same;
    };
    const Same cases[] = {
        {"Alpha.MPR", "alpha.mpr", true},
        {"ÉCOLE.mpr", "école.mpr", true},
        {"CAFÉ.mps", "café.mps", true},
        {"ΣΟΦΙΑ.mpr", "σοφια.mpr", true},
        {"ΣΟΦΙΑΣ.mpr", "σοφιας.mpr", true},  // the final sigma folds to the other one
        {"ДЖУНГЛИ.mpr", "джунгли.mpr", true},
        {"ẞ.mpr", "ß.mpr", true},
        {"ß.mpr", "ss.mpr", false},           // a full folding would take it for two letters
        {"İ.mpr", "i.mpr", false},            // Turkish, left to full or special folding
        {"Ǆ.mpr", "ǆ.mpr", true},
        {"caf\xC9.mpr", "caf\xE9.mpr", false},  // Latin-1 bytes: no letters
        {"日本.mpr", "日本.mpr", true},
    };
    for (const Same& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(FoldedFileName(c.a) == FoldedFileName(c.b), c.same);
    }
    EXPECT_EQ(FoldedFileName("caf\xC9\xFF.MPR"), "caf\xC9\xFF.mpr");
}

}  // namespace
}  // namespace maps
