// SPDX-License-Identifier: MIT
#include "maps/maps.h"
#include "maps/search_tests.h"

#include "maps/text_case.h"

namespace maps {

namespace {

bool PassesName(const MapHeader& header, const SearchCriteria& criteria)
{
    // Both sides are lower-cased first, so the match ignores case even if WildcardMatch itself
    // compares exactly.
    return WildcardMatch(LowerCaseMapText(header.name), LowerCaseMapText(criteria.namePattern));
}

bool PassesTerrain(const MapHeader& header, const SearchCriteria& criteria)
{
    // A theater without a kind gives an empty optional, which equals none of the three, so such a
    // map fails even with every terrain switched on.
    const std::optional<TerrainKind> terrain = TerrainKindOf(header.theater);
    return (terrain == TerrainKind::Temperate && criteria.temperate)
        || (terrain == TerrainKind::Snow && criteria.snow)
        || (terrain == TerrainKind::Interior && criteria.interior);
}

bool PassesSize(const MapHeader& header, const SearchCriteria& criteria)
{
    // The five exact texts, not the size classes: untrimmed width and height
    // with a stray space never pass.
    const std::optional<SizeKind> size = SizeKindOf(SizeText(header.width, header.height));
    return (size == SizeKind::Small && criteria.small)
        || (size == SizeKind::MediumTall && criteria.mediumTall)
        || (size == SizeKind::MediumWide && criteria.mediumWide)
        || (size == SizeKind::Large && criteria.large)
        || (size == SizeKind::Huge && criteria.huge);
}

}  // namespace

bool PassesTests(const MapHeader& header, const SearchCriteria& criteria, const SearchTests& tests)
{
    // A test switched off counts as passed, and the chain stops at the first failure, so a map
    // ruled out by its name costs no terrain or size lookup.
    return (!tests.name || PassesName(header, criteria))
        && (!tests.terrain || PassesTerrain(header, criteria))
        && (!tests.size || PassesSize(header, criteria));
}

bool MatchesCriteria(const MapHeader& header, const SearchCriteria& criteria)
{
    // The member defaults of SearchTests decide which tests run here.
    return PassesTests(header, criteria, SearchTests{});
}

}  // namespace maps
