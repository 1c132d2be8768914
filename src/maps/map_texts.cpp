// SPDX-License-Identifier: MIT
#include "maps/maps.h"
#include "maps/text_case.h"

namespace maps {

// Turns the texts of a map's fields and file name into what can be shown or compared: captions,
// kinds, numbers and a status. The functions keep no state, and SizeClassSuffix builds on
// SizeKindOf. A text that fits no known kind gives an empty optional or the suffix for unknown,
// but an empty theater makes TerrainCaption throw, since it takes the first character apart to
// raise it: SNOW becomes Snow.
std::string TerrainCaption(std::string_view theater)
{
    if (theater.empty())
        throw MapError("The map's theater is empty, so it has no terrain to show.");
    std::string caption(1, UpperChar(theater.front()));
    caption += LowerCaseMapText(theater.substr(1));
    return caption;
}

std::string SizeText(std::string_view width, std::string_view height)
{
    std::string text(width);
    text += 'x';
    text += height;
    return text;
}

namespace {

// The size test's five texts, in the search window's order.
struct SizeEntry {
    std::string_view text;
    SizeKind kind;
};
constexpr SizeEntry kSizes[] = {
    {"64x64", SizeKind::Small},   {"64x126", SizeKind::MediumTall}, {"126x64", SizeKind::MediumWide},
    {"96x96", SizeKind::Large},   {"126x126", SizeKind::Huge},
};

}  // namespace

// The text must match exactly: 64x126 and 126x64 are different kinds, and 64X64 is none.
std::optional<SizeKind> SizeKindOf(std::string_view sizeText)
{
    for (const SizeEntry& size : kSizes)
        if (size.text == sizeText)
            return size.kind;
    return std::nullopt;
}

std::optional<TerrainKind> TerrainKindOf(std::string_view theater)
{
    const std::string upper = ToUpper(theater);
    if (upper == "TEMPERATE")
        return TerrainKind::Temperate;
    if (upper == "SNOW")
        return TerrainKind::Snow;
    if (upper == "INTERIOR")
        return TerrainKind::Interior;
    return std::nullopt;
}

std::optional<std::uint64_t> SizeNumber(std::string_view text)
{
    constexpr std::uint64_t kLargest = (std::uint64_t(1) << 53) - 1;
    // Sixteen digits are enough for kLargest, 9007199254740991, and cannot overflow 64 bits in the
    // loop, so the range is checked once at the end. 0 is taken, 007 is not.
    if (text.empty() || (text.size() > 1 && text.front() == '0') || text.size() > 16)
        return std::nullopt;
    std::uint64_t number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (number > kLargest)
        return std::nullopt;
    return number;
}

std::string SizeClassSuffix(std::string_view sizeText)
{
    const std::optional<SizeKind> kind = SizeKindOf(sizeText);
    if (!kind)
        return " (Unknown)";
    switch (*kind) {
    case SizeKind::Small:
        return " (Small)";
    case SizeKind::MediumTall:
    case SizeKind::MediumWide:
        return " (Medium)";
    case SizeKind::Large:
        return " (Large)";
    case SizeKind::Huge:
        break;
    }
    return " (Huge)";
}

// Case counts here, unlike in IsMapFileName: a.mpr is enabled, a.MPR is not.
MapStatus StatusOf(std::string_view fileName)
{
    return fileName.ends_with("mpr") ? MapStatus::Enabled : MapStatus::Disabled;
}

}  // namespace maps
