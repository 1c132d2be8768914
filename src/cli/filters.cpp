// SPDX-License-Identifier: MIT
#include "cli/filters.h"

#include <CLI/CLI.hpp>
#include <algorithm>

namespace cli {

namespace {

// Turns the words given to --name, --terrain, --size and --status into a choice of maps. Define
// binds the options to the fields, so the command line must be parsed before the other methods are
// asked. ByStatus then thins a listing by file names alone, while Search hands the remaining
// filters to the core. Both the words Define accepts and those Search looks up come from SizeWord
// and TerrainWord, so the two cannot drift apart.
constexpr maps::SizeKind kSizeKinds[] = {maps::SizeKind::Small, maps::SizeKind::MediumTall,
                                         maps::SizeKind::MediumWide, maps::SizeKind::Large, maps::SizeKind::Huge};
constexpr maps::TerrainKind kTerrainKinds[] = {maps::TerrainKind::Temperate, maps::TerrainKind::Snow,
                                               maps::TerrainKind::Interior};

// Keeps the array's order, which is the order the help text shows. A kind left out of the array is
// a word its option refuses.
template <typename Kind, std::size_t N>
std::vector<std::string> Words(const Kind (&kinds)[N], const char* (*word)(Kind))
{
    std::vector<std::string> words;
    for (const Kind kind : kinds)
        words.push_back(word(kind));
    return words;
}

template <typename Kind>
bool Has(const std::vector<std::string>& values, Kind kind, const char* (*word)(Kind))
{
    return std::find(values.begin(), values.end(), word(kind)) != values.end();
}

std::string Joined(const std::vector<std::string>& words)
{
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i == 0 ? "" : ", ") + words[i];
    return text;
}

}  // namespace

const char* SizeWord(maps::SizeKind size)
{
    switch (size) {
    case maps::SizeKind::Small:
        return "small";
    case maps::SizeKind::MediumTall:
        return "medium-tall";
    case maps::SizeKind::MediumWide:
        return "medium-wide";
    case maps::SizeKind::Large:
        return "large";
    case maps::SizeKind::Huge:
        // The last kind leaves the switch, so every path returns a word; a value outside the
        // enumerators would give "huge" too.
        break;
    }
    return "huge";
}

const char* TerrainWord(maps::TerrainKind terrain)
{
    switch (terrain) {
    case maps::TerrainKind::Temperate:
        return "temperate";
    case maps::TerrainKind::Snow:
        return "snow";
    case maps::TerrainKind::Interior:
        break;
    }
    return "interior";
}

void Filters::Define(CLI::App& command)
{
    const std::vector<std::string> terrains = Words(kTerrainKinds, TerrainWord);
    const std::vector<std::string> sizes = Words(kSizeKinds, SizeWord);
    command.add_option("--name", name_, "Maps whose name matches the wildcard PATTERN, ignoring case")
        ->option_text("PATTERN");
    // The delimiter splits "SNOW,interior" into two values, and the transform then stores each in
    // its listed spelling, "snow" and "interior". Has compares exactly, so without the transform
    // "SNOW" would pass the check and match no terrain.
    command.add_option("--terrain", terrains_, "Maps of these terrains, from " + Joined(terrains))
        ->delimiter(',')
        ->transform(CLI::IsMember(terrains, CLI::ignore_case))
        ->option_text("LIST");
    command.add_option("--size", sizes_, "Maps of these sizes, from " + Joined(sizes))
        ->delimiter(',')
        ->transform(CLI::IsMember(sizes, CLI::ignore_case))
        ->option_text("LIST");
    command.add_option("--status", status_, "Maps of this status, by their file names")
        ->transform(CLI::IsMember({"enabled", "disabled"}, CLI::ignore_case))
        ->option_text("enabled|disabled");
}

bool Filters::Any() const
{
    return ReadsMaps() || status_;
}

bool Filters::ReadsMaps() const
{
    // An empty --name still counts as given, since the optional then holds a value.
    return name_ || !terrains_.empty() || !sizes_.empty();
}

std::vector<maps::MapEntry> Filters::ByStatus(std::vector<maps::MapEntry> listing) const
{
    if (!status_)
        return listing;
    // Define lets only "enabled" or "disabled" through, in lower case, so whatever is not
    // "enabled" means disabled.
    const maps::MapStatus wanted = *status_ == "enabled" ? maps::MapStatus::Enabled : maps::MapStatus::Disabled;
    std::erase_if(listing, [&](const maps::MapEntry& entry) { return maps::StatusOf(entry.fileName) != wanted; });
    return listing;
}

maps::MapSearch Filters::Search() const
{
    maps::MapSearch search;
    // The values go by position: name, terrain, size. With --terrain snow alone they are false,
    // true, false, and of the terrain criteria below only snow is set true.
    search.tests = {name_.has_value(), !terrains_.empty(), !sizes_.empty()};
    maps::SearchCriteria& criteria = search.criteria;
    if (name_)
        criteria.namePattern = maps::PatternFromUtf8(*name_);
    if (!terrains_.empty()) {
        criteria.temperate = Has(terrains_, maps::TerrainKind::Temperate, TerrainWord);
        criteria.snow = Has(terrains_, maps::TerrainKind::Snow, TerrainWord);
        criteria.interior = Has(terrains_, maps::TerrainKind::Interior, TerrainWord);
    }
    // Without --size the criteria keep their defaults, and the size test above is off.
    if (!sizes_.empty()) {
        criteria.small = Has(sizes_, maps::SizeKind::Small, SizeWord);
        criteria.mediumTall = Has(sizes_, maps::SizeKind::MediumTall, SizeWord);
        criteria.mediumWide = Has(sizes_, maps::SizeKind::MediumWide, SizeWord);
        criteria.large = Has(sizes_, maps::SizeKind::Large, SizeWord);
        criteria.huge = Has(sizes_, maps::SizeKind::Huge, SizeWord);
    }
    return search;
}

}  // namespace cli
