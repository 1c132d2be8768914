// SPDX-License-Identifier: MIT
// The header reader for a search, which knows more of each file than a
// single read does. Internal to the core.
#pragma once

#include "maps/maps.h"
#include "maps/platform.h"

#include <cstdint>
#include <optional>

namespace maps {

struct CacheProbe;
class FolderCheck;

// ReadMapHeader of a listed entry, sparing the checks that the listing's
// type and the folder's check make redundant. Its first read also tells
// `probe` (when given) whether the map was in the page cache. `bytes` gets
// the file's length as soon as it is open, before its header is read.
MapHeader ReadListedMapHeader(const MapEntry& entry, const FolderCheck& folder, CacheProbe* probe,
                              std::optional<std::uintmax_t>& bytes);

// The one place a search reads a listed map: one unreadable map must not make
// the whole folder unsearchable, so its failure becomes the result's error.
SearchResult ReadListedEntry(const MapEntry& entry, const FolderCheck& folder, CacheProbe* probe);

}  // namespace maps
