// SPDX-License-Identifier: MIT
#include "maps/maps.h"
#include "maps/search_tests.h"

#include "maps/text_case.h"

namespace maps {

namespace {

// Decides whether a map's header passes a search. Three helpers each judge one property, its name,
// terrain or size, and PassesTests joins them, counting a test that is switched off as passed.
// MatchesCriteria takes the same path with the default tests, which are all on.
bool PassesName(const MapHeader& header, const SearchCriteria& criteria)
{
    return WildcardMatch(LowerCaseMapText(header.name), LowerCaseMapText(criteria.namePattern));
}

bool PassesTerrain(const MapHeader& header, const SearchCriteria& criteria)
{
    const std::string theater = ToUpper(header.theater);
    // A theater outside these three fails even with every flag set, so the default criteria still
    // filter.
    return (theater == "TEMPERATE" && criteria.temperate)
        || (theater == "SNOW" && criteria.snow)
        || (theater == "INTERIOR" && criteria.interior);
}

bool PassesSize(const MapHeader& header, const SearchCriteria& criteria)
{
    // The five exact texts, not the size classes: untrimmed width and height
    // with a stray space never pass.
    const std::string size = SizeText(header.width, header.height);
    return (size == "64x64" && criteria.small)
        || (size == "64x126" && criteria.mediumTall)
        || (size == "126x64" && criteria.mediumWide)
        || (size == "96x96" && criteria.large)
        || (size == "126x126" && criteria.huge);
}

}  // namespace

bool PassesTests(const MapHeader& header, const SearchCriteria& criteria, const SearchTests& tests)
{
    // Short-circuiting keeps a name test that is off away from WildcardMatch, so a bad pattern
    // then throws nothing here.
    return (!tests.name || PassesName(header, criteria))
        && (!tests.terrain || PassesTerrain(header, criteria))
        && (!tests.size || PassesSize(header, criteria));
}

bool MatchesCriteria(const MapHeader& header, const SearchCriteria& criteria)
{
    return PassesTests(header, criteria, SearchTests{});
}

}  // namespace maps
