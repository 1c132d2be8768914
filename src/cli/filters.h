// SPDX-License-Identifier: MIT
// The filters of list, enable and disable, and the maps they choose.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/folder.h"

namespace CLI {
class App;
}

namespace cli {

// The word --size takes for a size ("medium-tall"), and --terrain for a
// terrain ("snow"): the one table of the filters' words, which list and
// show also write, so that a value goes back into a filter as it stands.
const char* SizeWord(maps::SizeKind size);
const char* TerrainWord(maps::TerrainKind terrain);

class Filters {
public:
    // --name, --terrain, --size and --status.
    void Define(CLI::App& command);

    // Whether any filter was given.
    bool Any() const;
    // Whether a filter needs the maps read: --name, --terrain or --size.
    bool ReadsMaps() const;

    // The listed maps whose status --status wants (all without it), by their
    // names alone.
    std::vector<maps::MapEntry> ByStatus(std::vector<maps::MapEntry> listing) const;
    // Whether ByStatus keeps every map: no --status.
    bool ByStatusKeepsAll() const { return !status_; }

    // The core search with a test for each filter given and none for the
    // others. Throws maps::MapError for an invalid pattern.
    maps::MapSearch Search() const;

private:
    std::optional<std::string> name_;
    std::vector<std::string> terrains_;
    std::vector<std::string> sizes_;
    std::optional<std::string> status_;
};

}  // namespace cli
