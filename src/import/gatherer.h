// SPDX-License-Identifier: MIT
// Reads the sources' entries one by one and hands each map on: map files,
// folders (no link followed) and packs. Counts every entry and byte against
// the import's caps. Internal to the import library.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "import/import.h"

namespace importing {

struct Candidate {
    std::string fileName;  // the entry's own file name, a map's
    std::string source;    // where it came from, as the report shows it
    std::string bytes;
    std::string refusal;   // why it is refused, or empty
};

// Thrown where the user's progress callback asked to stop.
struct Cancelled {};

class Gatherer {
public:
    using Sink = std::function<void(Candidate&)>;

    Gatherer(const std::string& mapsFolder, const ImportOptions& options, ImportReport& report, Sink sink);

    // Throws ImportError for a source that cannot be read or is no readable pack.
    void AddSource(const std::string& source);

    std::size_t EntriesRead() const { return entries_; }

    // For the readers of the sources.
    void CountEntry();                      // cap and progress, once an entry
    void CountBytes(std::uintmax_t bytes);  // the total cap, as bytes come in
    void PassOver(std::string_view fileName, const std::string& shown);
    void Offer(Candidate& candidate);

private:
    void AddFolder(const std::string& folder);
    void AddFile(const std::string& path, const std::string& shown, bool followLinks);
    bool HoldsMapsFolder(const std::string& folder) const;

    std::string mapsFolder_;
    const ImportOptions& options_;
    ImportReport& report_;
    Sink sink_;
    std::size_t entries_ = 0;
    std::uintmax_t bytes_ = 0;
};

// Reads a pack's entries into the gatherer; throws ImportError when the file
// is no pack this build reads, or the pack is damaged.
void ReadPack(const std::string& path, const std::string& shown, Gatherer& gatherer);

}  // namespace importing
