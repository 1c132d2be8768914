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

    // Throws ImportError for a source that cannot be read, is no regular file
    // or folder, or is no readable pack.
    void AddSource(const std::string& source);

    std::size_t EntriesRead() const { return entries_; }

    // For the readers of the sources; `shown` names the entry in messages.
    void CountEntry();  // cap and progress, once an entry
    void AskToGoOn() const;  // progress alone: Cancel
    // Refuses at once an entry whose header declares more than the total
    // cap leaves, before any of it is unpacked.
    void CheckDeclared(std::uintmax_t bytes, const std::string& shown) const;
    // The total cap and Cancel, as the pieces of an entry are unpacked.
    void CountUnpacked(std::uintmax_t bytes, const std::string& shown);
    // A file that is no map; `regular` false for links, devices and the like.
    void PassOver(std::string_view fileName, const std::string& shown, bool regular);
    void Offer(Candidate& candidate);

private:
    void AddFolder(const std::string& folder);
    void AddFile(const std::string& path, const std::string& shown, bool followLinks, bool regular);
    void CountBytes(std::uintmax_t bytes, const std::string& shown);
    bool HoldsMapsFolder(const std::string& folder) const;

    std::string mapsFolder_;
    const ImportOptions& options_;
    ImportReport& report_;
    Sink sink_;
    std::size_t entries_ = 0;
    std::size_t offered_ = 0;  // entries named like maps
    std::uintmax_t bytes_ = 0;
};

// Reads a pack's entries into the gatherer; throws ImportError when the file
// is no pack this build reads, or the pack is damaged.
// `callersPipe`: the pack comes through the caller's own pipe (ImportOptions::callersPipe).
void ReadPack(const std::string& path, const std::string& shown, Gatherer& gatherer, bool callersPipe = false);

}  // namespace importing
