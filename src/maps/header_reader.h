// SPDX-License-Identifier: MIT
// Internal to the core.
#pragma once

#include "maps/maps.h"

#include <string>

namespace maps {

struct CacheProbe;

// ReadMapHeader, whose first read also tells `probe` (when given) whether the
// map was in the page cache.
MapHeader ReadMapHeader(const std::string& fileName, CacheProbe* probe);

}  // namespace maps
