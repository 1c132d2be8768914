// SPDX-License-Identifier: MIT
#include "maps/maps.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace maps {
namespace {

// Checks the functions that turn a map's theater, size and file name into captions and a status.
// Each takes only strings and touches no file, so most tests are tables of input and expected
// result that name the failing input.
TEST(TerrainCaption, UpperFirstLowerRest)
{
    const std::pair<std::string, std::string> cases[] = {
        {"TEMPERATE", "Temperate"}, {"SNOW", "Snow"},   {"interior", "Interior"},
        {"sNOW", "Snow"},           {"x", "X"},         {"1ST", "1st"},
        {"\xE9T\xC9", "\xC9t\xE9"},  // Windows-1252 letters fold too
    };
    for (const auto& [theater, caption] : cases)
        EXPECT_EQ(TerrainCaption(theater), caption) << theater;
}

// There is no first letter to raise, so this throws instead of giving an empty caption.
TEST(TerrainCaption, EmptyTheaterFails)
{
    EXPECT_THROW(TerrainCaption(""), MapError);
}

TEST(SizeText, JoinsWidthAndHeightAsTheyStand)
{
    // Nothing is trimmed, so the spaces stay around the x.
    EXPECT_EQ(SizeText("96", "64"), "96x64");
    EXPECT_EQ(SizeText("64 ", " 126"), "64 x 126");
    EXPECT_EQ(SizeText("", ""), "x");
}

// Sizes are compared as text, not as numbers: "064x64" is unknown although it equals 64x64 in
// value.
TEST(SizeClassSuffix, ExactSizesOnly)
{
    const std::pair<std::string, std::string> cases[] = {
        {"64x126", " (Medium)"},   {"126x64", " (Medium)"},  {"64x64", " (Small)"},
        {"96x96", " (Large)"},     {"126x126", " (Huge)"},   {"64 x126", " (Unknown)"},
        {"64x64 ", " (Unknown)"},  {"64X64", " (Unknown)"},  {"96x64", " (Unknown)"},
        {"064x64", " (Unknown)"},  {"x", " (Unknown)"},      {"", " (Unknown)"},
    };
    for (const auto& [size, suffix] : cases)
        EXPECT_EQ(SizeClassSuffix(size), suffix) << '"' << size << '"';
}

// Only the last three characters count, with no dot needed, so "alphampr" is enabled. Names
// shorter than three characters must be handled too.
TEST(StatusOf, EnabledOnlyForLowerCaseMpr)
{
    const std::pair<std::string, MapStatus> cases[] = {
        {"alpha.mpr", MapStatus::Enabled},  {"mpr", MapStatus::Enabled},
        {"alphampr", MapStatus::Enabled},   {"alpha.MPR", MapStatus::Disabled},
        {"alpha.Mpr", MapStatus::Disabled}, {"alpha.mps", MapStatus::Disabled},
        {"alpha.mpr.txt", MapStatus::Disabled}, {"pr", MapStatus::Disabled},
        {"", MapStatus::Disabled},
    };
    for (const auto& [name, status] : cases)
        EXPECT_EQ(StatusOf(name), status) << name;
}

}  // namespace
}  // namespace maps
