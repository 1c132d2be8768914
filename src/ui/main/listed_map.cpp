// SPDX-License-Identifier: MIT
#include "main/listed_map.h"

#include <algorithm>

namespace {

// Finds a map's row in two passes over the listing: by exact name first, then with both names
// brought to their enabled form, so a map whose status changed is still found.
std::string EnabledName(const std::string& fileName)
{
    // Names shorter than three characters skip the conversion and are compared as they stand.
    return fileName.size() < 3 ? fileName : maps::NameForStatus(fileName, maps::MapStatus::Enabled);
}

}  // namespace

int RowOfMap(const std::vector<maps::MapEntry>& entries, const std::string& fileName)
{
    const auto named = [&](auto&& same) {
        const auto found = std::find_if(entries.begin(), entries.end(), same);
        return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
    };
    if (fileName.empty())
        return -1;
    const int row = named([&](const maps::MapEntry& entry) { return entry.fileName == fileName; });
    if (row >= 0)
        return row;
    return named([&](const maps::MapEntry& entry) { return EnabledName(entry.fileName) == EnabledName(fileName); });
}
