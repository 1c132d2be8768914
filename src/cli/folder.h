// SPDX-License-Identifier: MIT
// The folder the commands work on: its maps, and names in it.
#pragma once

#include <string>
#include <vector>

#include "cli/command.h"
#include "maps/maps.h"

namespace cli {

// The maps of the current directory in the file list's order. Throws
// maps::MapError when the folder cannot be listed.
std::vector<maps::MapEntry> ListMaps();

// The listed maps the names name, in the order given, each once; a leading
// "./" is taken off a name. A name is a map's file name or, when exactly one
// map has it as its file name without the extension ("deep_mines" for
// "deep_mines.mpr"), compared byte for byte, that map. A name that is no map
// of the listing, or the stem of more than one, is reported and skipped, and
// `partly` set.
std::vector<maps::MapEntry> NamedMaps(const std::vector<maps::MapEntry>& listing,
                                      const std::vector<std::string>& names, Context& context, bool& partly);

}  // namespace cli
