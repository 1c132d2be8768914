// SPDX-License-Identifier: MIT
#include "maps/maps.h"
#include "maps/search_tests.h"

namespace maps {

namespace {

// The one place a search reads a listed map: one unreadable map must not make
// the whole folder unsearchable, so its failure becomes the result's error.
SearchResult ReadEntry(const MapEntry& entry)
{
    SearchResult result;
    result.fileName = entry.fileName;
    try {
        result.header = ReadMapHeader(entry.fileName);
    } catch (const MapError& error) {
        result.error = error.what();
    }
    return result;
}

}  // namespace

std::vector<SearchResult> SearchMaps(const std::vector<MapEntry>& maps, const MapSearch& search,
                                     const SearchProgress& progress)
{
    // A bad pattern is the user's to fix before a folder of maps is read for nothing.
    if (search.tests.name)
        CheckPattern(search.criteria.namePattern);

    std::vector<SearchResult> results;
    if (!search.firstMatchOnly)
        results.reserve(maps.size());
    for (std::size_t i = 0; i < maps.size(); ++i) {
        SearchResult& result = results.emplace_back(ReadEntry(maps[i]));
        result.matched = result.header && PassesTests(*result.header, search.criteria, search.tests);
        if (result.matched && search.firstMatchOnly)
            break;
        if (progress)
            progress(i, maps.size());
    }
    return results;
}

}  // namespace maps
