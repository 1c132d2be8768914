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

// The listed maps the names name, in the order given, each once. A name that
// is no map of the listing is reported and skipped, and `partly` set.
std::vector<maps::MapEntry> NamedMaps(const std::vector<maps::MapEntry>& listing,
                                      const std::vector<std::string>& names, Context& context, bool& partly);

// Whether renaming `from` to `to` would meet another file there: the file
// itself under a name differing only in case (a file system that ignores
// case) does not count.
bool NameTaken(const std::string& from, const std::string& to);

// Whether the name ends in ".mpr" or ".mps" in any letter case, as the
// folder's maps do.
bool HasMapExtension(std::string_view name);

}  // namespace cli
