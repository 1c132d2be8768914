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

namespace {

// The listed map the name names: the map of that file name, or else the one
// map whose file name without its extension is the name, byte for byte. A
// name that more than one map has as its stem names none, and is reported.
const maps::MapEntry* NamedMap(const std::vector<maps::MapEntry>& listing, std::string_view name,
                               const std::string& given, Context& context)
{
    const auto listed = std::find_if(listing.begin(), listing.end(),
                                     [&](const maps::MapEntry& entry) { return entry.fileName == name; });
    if (listed != listing.end())
        return &*listed;
    // Every listed name ends in a map's extension, ".mpr" or ".mps" in any case.
    constexpr std::size_t kExtension = 4;
    std::vector<const maps::MapEntry*> stemmed;
    for (const maps::MapEntry& entry : listing)
        if (entry.fileName.size() == name.size() + kExtension && entry.fileName.starts_with(name))
            stemmed.push_back(&entry);
    if (stemmed.size() == 1)
        return stemmed.front();
    if (stemmed.empty()) {
        Report(context, "\"" + given + "\" is not a map of this folder.");
        return nullptr;
    }
    std::string names;
    for (std::size_t i = 0; i < stemmed.size(); ++i)
        names += (i == 0 ? "" : i + 1 == stemmed.size() ? " and " : ", ") + ("\"" + stemmed[i]->fileName + "\"");
    Report(context, "\"" + given + "\" names more than one map: " + names + "; give the whole file name.");
    return nullptr;
}

}  // namespace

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
        const maps::MapEntry* const map = NamedMap(listing, name, given, context);
        if (!map)
            partly = true;
        else if (seen.insert(map->fileName).second)
            named.push_back(*map);
    }
    return named;
}

}  // namespace cli
