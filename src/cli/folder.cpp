// SPDX-License-Identifier: MIT
#include "cli/folder.h"

#include <algorithm>
#include <set>

#include "cli/output.h"

namespace cli {

// Lists the maps of the current directory and matches names given by the user against such a
// listing. The results are copies of listed entries, so a name that was not listed never reaches
// the caller as a map.
std::vector<maps::MapEntry> ListMaps()
{
    return maps::ListFolder(".").maps;
}

std::vector<maps::MapEntry> NamedMaps(const std::vector<maps::MapEntry>& listing,
                                      const std::vector<std::string>& names, Context& context, bool& partly)
{
    std::vector<maps::MapEntry> named;
    std::set<std::string> seen;
    for (const std::string& given : names) {
        // "./-x.mpr", a script's way past option parsing, is the map "-x.mpr".
        const std::string_view name = std::string_view(given).starts_with("./")
                                          ? std::string_view(given).substr(2)
                                          : std::string_view(given);
        // The comparison is exact, including case.
        const auto listed = std::find_if(listing.begin(), listing.end(),
                                         [&](const maps::MapEntry& entry) { return entry.fileName == name; });
        if (listed == listing.end()) {
            Report(context, "\"" + given + "\" is not a map of this folder.");
            // Duplicates are judged by the listed name, so "a.mpr" followed by "./a.mpr" gives one
            // entry, at the place of the first.
            partly = true;
        } else if (seen.insert(listed->fileName).second) {
            named.push_back(*listed);
        }
    }
    return named;
}

}  // namespace cli
