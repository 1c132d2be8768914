#pragma once

#include <string>
#include <vector>

#include "maps/maps.h"

namespace bench {

// The search window's loop without the window: read every listed map's
// header and test it against the criteria. Returns the matching names; a map
// that cannot be read is skipped, as the window skips it.
std::vector<std::string> CoreSearch(const std::vector<std::string>& fileNames,
                                    const maps::SearchCriteria& criteria);

}  // namespace bench
