// SPDX-License-Identifier: MIT
#pragma once

#include "maps/maps.h"

namespace maps {

// The name, terrain and size tests that are on, in that order.
bool PassesTests(const MapHeader& header, const SearchCriteria& criteria, const SearchTests& tests);

}  // namespace maps
