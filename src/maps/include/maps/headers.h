// SPDX-License-Identifier: MIT
// A map's header: reading it, and what its texts say of the map's terrain and size.
#pragma once

#include "maps/folder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace maps {

// The four texts a map's header gives, untrimmed where the reading rules say so.
struct MapHeader {
    std::string name;
    std::string theater;
    std::string width;
    std::string height;
};

// Reads the name, theater, width and height lines of a map file.
MapHeader ReadMapHeader(const std::string& fileName);

// The same reading of a map's bytes held in memory; messages name `fileName`.
MapHeader ReadMapHeaderFromText(std::string_view text, const std::string& fileName);

// "SNOW" -> "Snow". Throws MapError for an empty theater.
std::string TerrainCaption(std::string_view theater);

// "96", "64" -> "96x64".
std::string SizeText(std::string_view width, std::string_view height);

// " (Small)", " (Medium)", " (Large)", " (Huge)" or " (Unknown)".
std::string SizeClassSuffix(std::string_view sizeText);

// The sizes the size test tells apart, and the terrains the terrain test
// does: each a box of the search window and a word of quellmir-cli's filters.
enum class SizeKind { Small, MediumTall, MediumWide, Large, Huge };
enum class TerrainKind { Temperate, Snow, Interior };

// The size a SizeText is to the size test: one of five exact texts ("64x64"
// is Small, "126x64" MediumWide); empty for any other, " 64x64" included.
std::optional<SizeKind> SizeKindOf(std::string_view sizeText);

// The terrain a theater is to the terrain test, in any letter case; empty
// for any other.
std::optional<TerrainKind> TerrainKindOf(std::string_view theater);

// A width or height text as a number, where the text is one exactly as the
// size texts write them: decimal digits with no sign, space or leading zero
// ("0" alone), at most 2^53 - 1 so that any JSON reader holds it exactly.
// Empty for any other text (" 64", "064", "+64", "6.4").
std::optional<std::uint64_t> SizeNumber(std::string_view text);

MapHeader ReadMapHeader(const OpenFolder& folder, const std::string& fileName);

}  // namespace maps
