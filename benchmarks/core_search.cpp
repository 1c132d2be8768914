/*
 * Filters file names by their headers, one at a time and in the order given; an exception other
 * than MapError ends the search and reaches the caller.
 */
#include "core_search.h"

namespace bench {

std::vector<std::string> CoreSearch(const std::vector<std::string>& fileNames,
                                    const maps::SearchCriteria& criteria)
{
    std::vector<std::string> matches;
    for (const std::string& name : fileNames) {
        try {
            if (maps::MatchesCriteria(maps::ReadMapHeader(name), criteria)) {
                matches.push_back(name);
            }
        } catch (const maps::MapError&) {
        }
    }
    return matches;
}

}  // namespace bench
