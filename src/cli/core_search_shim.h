// SPDX-License-Identifier: MIT
// Stand-in for the core search until it lands in maps.h; removed then.
#pragma once

#include <functional>
#include <optional>

#include "maps/maps.h"

namespace maps {

// Searches maps by reading each one's header and putting it through the tests that are switched
// on. SearchMaps gives results in the order of its input. A map that raises a MapError keeps the
// message in its result, stays unmatched and does not stop the others.
enum class EntryType { RegularFile, Symlink, Other, Unknown };

struct MapEntry {
    std::string fileName;
    EntryType type = EntryType::Unknown;
};

struct SearchTests {
    bool name = true;
    bool terrain = true;
    bool size = true;
};

struct MapSearch {
    SearchCriteria criteria;
    SearchTests tests;
    // The results then end with the first match, but still hold the maps tried before it.
    bool firstMatchOnly = false;
};

struct SearchResult {
    std::string fileName;
    std::optional<MapHeader> header;
    std::string error;
    bool matched = false;
};

using SearchProgress = std::function<void(std::size_t index, std::size_t count)>;

inline std::vector<SearchResult> SearchMaps(const std::vector<MapEntry>& maps, const MapSearch& search,
                                            const SearchProgress& = {})
{
    // Checked ahead of the loop so that a bad pattern reaches the caller, even for an empty list;
    // the catch below would make it an error of each map.
    if (search.tests.name)
        CheckPattern(search.criteria.namePattern);
    std::vector<SearchResult> results;
    for (const MapEntry& entry : maps) {
        SearchResult result;
        result.fileName = entry.fileName;
        try {
            const MapHeader h = ReadMapHeader(entry.fileName);
            result.header = h;
            bool ok = !search.tests.name || WildcardMatch(LowerCaseMapText(h.name),
                                                          LowerCaseMapText(search.criteria.namePattern));
            if (ok && search.tests.terrain) {
                // MatchesCriteria judges everything together, so the name and size are given
                // values meant to pass, leaving the terrain to decide.
                SearchCriteria c = search.criteria;
                c.namePattern = "*";
                c.small = c.mediumTall = c.mediumWide = c.large = c.huge = true;
                MapHeader x = h;
                x.width = x.height = "64";
                ok = MatchesCriteria(x, c);
            }
            if (ok && search.tests.size) {
                // The same for size: any name, all terrains allowed and a fixed theater among
                // them.
                SearchCriteria c = search.criteria;
                c.namePattern = "*";
                c.temperate = c.snow = c.interior = true;
                MapHeader x = h;
                x.theater = "SNOW";
                ok = MatchesCriteria(x, c);
            }
            result.matched = ok;
        } catch (const MapError& error) {
            result.error = error.what();
        }
        const bool stop = result.matched && search.firstMatchOnly;
        results.push_back(std::move(result));
        if (stop)
            break;
    }
    return results;
}

}  // namespace maps
