// SPDX-License-Identifier: MIT
#include "maps/maps.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace maps {
namespace {

// Checks the small functions that turn a map's theater, size and file name into captions, kinds,
// numbers and a status. Apart from two short tests, each one walks a table of inputs and expected
// results and streams the input, so that a failure names its row. No state is shared between the
// tests, so rows can be added in any order.
TEST(TerrainCaption, UpperFirstLowerRest)
{
    // A digit has no upper case, yet the letters after it still fold: "1ST" gives "1st". The hex
    // escapes end where they should only because T is no hex digit; a letter from A to F there
    // would become part of the escape.
    const std::pair<std::string, std::string> cases[] = {
        {"TEMPERATE", "Temperate"}, {"SNOW", "Snow"},   {"interior", "Interior"},
        {"sNOW", "Snow"},           {"x", "X"},         {"1ST", "1st"},
        {"\xE9T\xC9", "\xC9t\xE9"},  // Windows-1252 letters fold too
    };
    for (const auto& [theater, caption] : cases)
        EXPECT_EQ(TerrainCaption(theater), caption) << theater;
}

TEST(TerrainCaption, EmptyTheaterFails)
{
    // No caption is made up for an empty theater, whereas TerrainKindOf answers the same input
    // with nullopt and does not throw.
    EXPECT_THROW(TerrainCaption(""), MapError);
}

TEST(SizeText, JoinsWidthAndHeightAsTheyStand)
{
    EXPECT_EQ(SizeText("96", "64"), "96x64");
    // Blanks are kept, so "64 " and " 126" join to "64 x 126", a text that SizeClassSuffix does
    // not count as Medium.
    EXPECT_EQ(SizeText("64 ", " 126"), "64 x 126");
    EXPECT_EQ(SizeText("", ""), "x");
}

TEST(SizeClassSuffix, ExactSizesOnly)
{
    // Both numbers of "96x64" occur in known sizes, but only the whole text counts, so it is
    // Unknown.
    const std::pair<std::string, std::string> cases[] = {
        {"64x126", " (Medium)"},   {"126x64", " (Medium)"},  {"64x64", " (Small)"},
        {"96x96", " (Large)"},     {"126x126", " (Huge)"},   {"64 x126", " (Unknown)"},
        {"64x64 ", " (Unknown)"},  {"64X64", " (Unknown)"},  {"96x64", " (Unknown)"},
        {"064x64", " (Unknown)"},  {"x", " (Unknown)"},      {"", " (Unknown)"},
    };
    for (const auto& [size, suffix] : cases)
        EXPECT_EQ(SizeClassSuffix(size), suffix) << '"' << size << '"';
}

TEST(SizeKindOf, TheSizeTestsFiveTexts)
{
    // The two Medium orientations are separate kinds here, though SizeClassSuffix gives both the
    // same text.
    const std::pair<std::string, std::optional<SizeKind>> cases[] = {
        {"64x64", SizeKind::Small},     {"64x126", SizeKind::MediumTall}, {"126x64", SizeKind::MediumWide},
        {"96x96", SizeKind::Large},     {"126x126", SizeKind::Huge},      {"64x64 ", std::nullopt},
        {" 64x64", std::nullopt},       {"064x64", std::nullopt},         {"64X64", std::nullopt},
        {"96x64", std::nullopt},        {"x", std::nullopt},              {"", std::nullopt},
    };
    for (const auto& [size, kind] : cases)
        EXPECT_EQ(SizeKindOf(size), kind) << '"' << size << '"';
}

TEST(TerrainKindOf, TheTerrainTestsThreeTheatersInAnyCase)
{
    // Case is ignored but blanks are not: "snow" is found, "SNOW " is not.
    const std::pair<std::string, std::optional<TerrainKind>> cases[] = {
        {"TEMPERATE", TerrainKind::Temperate}, {"snow", TerrainKind::Snow}, {"Interior", TerrainKind::Interior},
        {"SNOW ", std::nullopt},               {"DESERT", std::nullopt},    {"", std::nullopt},
    };
    for (const auto& [theater, kind] : cases)
        EXPECT_EQ(TerrainKindOf(theater), kind) << '"' << theater << '"';
}

TEST(SizeNumber, DecimalDigitsAsTheSizeTextsWriteThem)
{
    // The largest number taken is 2^53 - 1; one more gives nullopt. The twenty nines do not even
    // fit in 64 bits, so a parser that wrapped around could return a wrong small number. A leading
    // zero is refused, but "0" alone is a number.
    const std::pair<std::string, std::optional<std::uint64_t>> cases[] = {
        {"64", 64},
        {"0", 0},
        {"126", 126},
        {"9007199254740991", 9007199254740991u},
        {"9007199254740992", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"064", std::nullopt},
        {"00", std::nullopt},
        {" 64", std::nullopt},
        {"64 ", std::nullopt},
        {"+64", std::nullopt},
        {"-1", std::nullopt},
        {"6.4", std::nullopt},
        {"0x40", std::nullopt},
        {"\xB9", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(SizeNumber(text), number) << '"' << text << '"';
}

TEST(StatusOf, EnabledOnlyForLowerCaseMpr)
{
    // Only the last three characters decide, with no dot needed: "alphampr" is Enabled. "pr" and
    // "" are shorter than that ending and must come out Disabled, not be read out of range.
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
