// SPDX-License-Identifier: MIT
// The header reader for a search, which knows more of each file than a
// single read does. Internal to the core.
#pragma once

#include "maps/maps.h"

namespace maps {

struct CacheProbe;
class FolderCheck;

// ReadMapHeader of a listed entry, sparing the checks that the listing's
// type and the folder's check make redundant. Its first read also tells
// `probe` (when given) whether the map was in the page cache.
MapHeader ReadListedMapHeader(const MapEntry& entry, const FolderCheck& folder, CacheProbe* probe);

}  // namespace maps
