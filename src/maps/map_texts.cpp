// SPDX-License-Identifier: MIT
#include "maps/maps.h"
#include "maps/text_case.h"

namespace maps {

std::string TerrainCaption(std::string_view theater)
{
    if (theater.empty())
        throw MapError("The map's theater is empty, so it has no terrain to show.");
    // front() needs the emptiness check above; "TEMPERATE" becomes "Temperate".
    std::string caption(1, UpperChar(theater.front()));
    caption += LowerCaseMapText(theater.substr(1));
    return caption;
}

// The numbers stay text, joined as given: "64" and "126" make "64x126", the form SizeClassSuffix
// compares.
std::string SizeText(std::string_view width, std::string_view height)
{
    std::string text(width);
    text += 'x';
    text += height;
    return text;
}

// Matches whole strings, so a size with a leading zero or a space counts as unknown.
std::string SizeClassSuffix(std::string_view sizeText)
{
    if (sizeText == "64x126" || sizeText == "126x64")
        return " (Medium)";
    if (sizeText == "64x64")
        return " (Small)";
    if (sizeText == "96x96")
        return " (Large)";
    if (sizeText == "126x126")
        return " (Huge)";
    return " (Unknown)";
}

// Looks at the name's ending alone: "a.mpr" is enabled, "a.mps" disabled.
MapStatus StatusOf(std::string_view fileName)
{
    return fileName.ends_with("mpr") ? MapStatus::Enabled : MapStatus::Disabled;
}

}  // namespace maps
