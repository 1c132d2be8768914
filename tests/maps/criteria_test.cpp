// SPDX-License-Identifier: MIT
#include "maps/maps.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>

namespace {

using maps::MapHeader;
using maps::SearchCriteria;

using Flag = bool SearchCriteria::*;

// OnlyFlag is told the lengths of these two arrays by hand, 3 and 5. A flag added to either needs
// the number at the call changed too, or the loop stops short and the new flag keeps its default.
constexpr Flag kTerrainFlags[] = {&SearchCriteria::temperate, &SearchCriteria::snow, &SearchCriteria::interior};
constexpr Flag kSizeFlags[] = {&SearchCriteria::small, &SearchCriteria::mediumTall, &SearchCriteria::mediumWide,
                               &SearchCriteria::large, &SearchCriteria::huge};

MapHeader Map(std::string name, std::string theater, std::string width, std::string height)
{
    return {std::move(name), std::move(theater), std::move(width), std::move(height)};
}

// Every flag of the group off except the one named.
SearchCriteria OnlyFlag(Flag wanted, const Flag* group, std::size_t count)
{
    // Flags outside the group keep their defaults, so a terrain test is not disturbed by the size
    // flags, nor a size test by the terrain flags.
    SearchCriteria criteria;
    for (std::size_t i = 0; i < count; ++i)
        criteria.*group[i] = false;
    // Set after the loop, because the wanted flag is itself a member of the group and has just
    // been cleared.
    criteria.*wanted = true;
    return criteria;
}

TEST(MatchesCriteria, TerrainIsTheUpperCasedTheaterWithItsFlag)
{
    const struct {
        const char* theater;
        Flag flag;
    } cases[] = {
        {"TEMPERATE", &SearchCriteria::temperate},
        {"temperate", &SearchCriteria::temperate},
        {"Snow", &SearchCriteria::snow},
        {"snow", &SearchCriteria::snow},
        {"INTERIOR", &SearchCriteria::interior},
        {"inTerior", &SearchCriteria::interior},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theater);
        // Name and size are the same in each case and pass the default criteria, so the theater
        // alone decides the results below.
        const MapHeader map = Map("m", c.theater, "64", "64");
        EXPECT_TRUE(maps::MatchesCriteria(map, SearchCriteria{}));
        EXPECT_TRUE(maps::MatchesCriteria(map, OnlyFlag(c.flag, kTerrainFlags, 3)));
        SearchCriteria allButThis;
        allButThis.*c.flag = false;
        EXPECT_FALSE(maps::MatchesCriteria(map, allButThis));
    }
    // The whole text has to match: "SNOWY" is not cut down to "SNOW", and the space in " SNOW" is
    // not trimmed at this point.
    for (const char* other : {"DESERT", "", "SNOWY", " SNOW"})
        EXPECT_FALSE(maps::MatchesCriteria(Map("m", other, "64", "64"), SearchCriteria{})) << '"' << other << '"';
}

TEST(MatchesCriteria, SizeIsOneOfFiveExactTextsWithItsFlag)
{
    const struct {
        const char* width;
        const char* height;
        Flag flag;
    } cases[] = {
        {"64", "64", &SearchCriteria::small},
        {"64", "126", &SearchCriteria::mediumTall},
        {"126", "64", &SearchCriteria::mediumWide},
        {"96", "96", &SearchCriteria::large},
        {"126", "126", &SearchCriteria::huge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.width) + "x" + c.height);
        const MapHeader map = Map("m", "TEMPERATE", c.width, c.height);
        EXPECT_TRUE(maps::MatchesCriteria(map, OnlyFlag(c.flag, kSizeFlags, 5)));
        // The reverse of the check above: with just this flag off the size must fail, so it cannot
        // be let in by one of the other four.
        SearchCriteria allButThis;
        allButThis.*c.flag = false;
        EXPECT_FALSE(maps::MatchesCriteria(map, allButThis));
    }
    // Sizes outside the five, and untrimmed texts, fail with every flag on.
    const struct {
        // Sizes are compared as texts, not as numbers: "064" has the value 64 and still fails.
        const char* width;
        const char* height;
    } others[] = {{"80", "80"}, {"64 ", "64"}, {"64", "64 "}, {" 96", "96"}, {"064", "64"}};
    for (const auto& o : others)
        EXPECT_FALSE(maps::MatchesCriteria(Map("m", "TEMPERATE", o.width, o.height), SearchCriteria{}))
            << '"' << o.width << "\" x \"" << o.height << '"';
}

TEST(MatchesCriteria, NameTestIgnoresCaseOfNameAndPattern)
{
    const struct {
        const char* name;
        const char* pattern;
        bool expected;
    } cases[] = {
        {"", "*", true},
        {"Arctic Pass", "a*", true},
        {"arctic pass", "ARCTIC*", true},
        {"Zebra", "a*", false},
        {"Bay", "[A-C]??", true},
        {"Map12", "MAP#?", true},
        {"MapAB", "map#?", false},
        // Windows-1252 accented letters fold too: E acute is 0xC9 / 0xE9.
        {"\xC9t\xE9", "\xE9t\xE9", true},
        {"\xE9t\xE9", "\xC9T\xC9", true},
        {"\xC9t\xE9", "[\xE0-\xEF]t?", true},
        {"\xC9t\xE9", "et?", false},
        // The multiplication and division signs sit among the letters but
        // are none: neither folds into the other.
        {"5\xD7" "5", "5\xF7" "5", false},
        {"5\xF7" "5", "5\xD7" "5", false},
        {"5\xD7" "5", "5\xD7" "5", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(maps::MatchesCriteria(Map(c.name, "SNOW", "96", "96"), SearchCriteria{.namePattern = c.pattern}),
                  c.expected)
            << "name \"" << c.name << "\", pattern \"" << c.pattern << '"';
}

TEST(MatchesCriteria, InvalidPatternThrowsBeforeOtherTestsCanFail)
{
    // Theater and size both rule this map out, so a check that returned false early would hide the
    // bad pattern.
    const MapHeader desertOddSize = Map("m", "DESERT", "80", "80");
    // "m[ab" has no closing bracket. In the second pattern 'Z' (0x5A) precedes 'a' (0x61), but
    // lower-cased 'z' is 0x7A and the range runs backwards.
    EXPECT_THROW(maps::MatchesCriteria(desertOddSize, SearchCriteria{.namePattern = "m[ab"}), maps::MapError);
    // Lower-casing the pattern can turn "Z-a" into the reversed range "z-a".
    EXPECT_THROW(maps::MatchesCriteria(desertOddSize, SearchCriteria{.namePattern = "[Z-a]"}), maps::MapError);
}

}  // namespace
