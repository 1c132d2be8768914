// SPDX-License-Identifier: MIT
// The header reader for a search, which knows more of each file than a
// single read does. Internal to the core.
#pragma once

#include "maps/maps.h"
#include "maps/regular_file.h"

namespace maps {

// ReadMapHeader of a listed entry, sparing the checks that the listing's
// type and the folder's check make redundant.
MapHeader ReadListedMapHeader(const MapEntry& entry, const FolderCheck& folder);

}  // namespace maps
