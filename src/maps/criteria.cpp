#include "maps/maps.h"

#include "maps/text_case.h"

namespace maps {

bool MatchesCriteria(const MapHeader& header, const SearchCriteria& criteria)
{
    if (!WildcardMatch(ToLower(header.name), ToLower(criteria.namePattern)))
        return false;

    const std::string theater = ToUpper(header.theater);
    const bool terrainWanted = (theater == "TEMPERATE" && criteria.temperate)
        || (theater == "SNOW" && criteria.snow)
        || (theater == "INTERIOR" && criteria.interior);
    if (!terrainWanted)
        return false;

    // The five exact texts, not the size classes: untrimmed width and height
    // with a stray space never pass.
    const std::string size = SizeText(header.width, header.height);
    return (size == "64x64" && criteria.small)
        || (size == "64x126" && criteria.mediumTall)
        || (size == "126x64" && criteria.mediumWide)
        || (size == "96x96" && criteria.large)
        || (size == "126x126" && criteria.huge);
}

}  // namespace maps
