// SPDX-License-Identifier: MIT
// Importing maps into the folder from map files, folders and packs (zip, 7z,
// rar, tar): every map is read and checked first, written to temporary files
// inside the folder, and renamed into place only when all of them are there,
// never replacing a file. Core and libarchive; no Qt.
//
// Names are the core's bytes (UTF-8 on Windows, as on disk on Linux).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "maps/maps.h"

namespace importing {

// Far above any real pack (a few hundred maps of a few hundred KiB), and
// small enough that a crafted one cannot fill a drive or keep us busy long.
// The bytes are all those unpacked, of the files passed over too.
inline constexpr std::uintmax_t kMaxImportBytes = std::uintmax_t(4) * 1024 * 1024 * 1024;
inline constexpr std::size_t kMaxImportEntries = 100000;

// Ends an import with nothing changed in the folder: a source that cannot be
// read or is not a readable pack, a cap passed, too little free space, or a
// failure midway whose renames were undone. what() names the file and the reason.
class ImportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Outcome {
    Imported,     // `name` is the new map's name in the folder
    AlreadyHere,  // an identical map is there already as `name`
    Conflict,     // `name` is taken by a different file; skipped
    Refused,      // not imported, for `reason`
};

struct EntryReport {
    Outcome outcome = Outcome::Refused;
    std::string name;    // the name in the folder, or the entry's own where it has none
    std::string source;  // where it came from: "pack.zip: maps/x.mpr", "maps/x.mpr"
    std::string reason;  // Conflict and Refused
};

struct ImportReport {
    std::vector<EntryReport> entries;  // in the order the sources gave them
    std::size_t passedOver = 0;        // files that are no maps (read-me files, pictures)
    std::size_t notRegular = 0;        // links and other entries that are no regular files, passed over
    std::vector<std::string> notes;    // packs inside packs, which are not opened
    std::vector<std::string> withoutMaps;  // sources that hold no map at all (an empty pack)
    bool cancelled = false;            // nothing was changed
    // What a killed change of the folder had left, taken back before the import.
    std::optional<maps::InterruptedChange> recovered;

    std::size_t Count(Outcome outcome) const;
};

struct ImportOptions {
    bool dryRun = false;    // plan and report only; nothing is written
    bool keepBoth = false;  // a conflict is kept under a free name (x-2.mpr)
    // The status of every imported map; empty: as in the source.
    std::optional<maps::MapStatus> status;
    // Called after each source entry is read, between the pieces of one
    // unpacked (maps and the files passed over alike), and before each
    // rename into place; false cancels the import, which then changes
    // nothing. It runs on the thread that runs the import.
    std::function<bool(std::size_t entriesRead)> progress;
    // A source that is a pipe of the caller's own (standard input handed
    // on as it comes): read as a pack, where any other pipe is refused.
    std::string callersPipe;
    // A source file that is neither named as a map nor as a pack is passed
    // over and counted, as such files inside packs are, rather than refused
    // (a stray notes.txt dropped with the maps).
    bool passOverStrayFiles = false;
    // Runs before each rename into place, so a test can take the name as
    // another program would.
    std::function<void(const std::string& to)> beforeRename;
};

// Whether this build opens packs (Linux builds with libarchive do).
bool OpensArchives();

// Imports the sources into `folder` ("" for the current directory). Throws
// ImportError when nothing could be imported at all for one of the reasons above.
ImportReport ImportMaps(const std::vector<std::string>& sources, const std::string& folder,
                        const ImportOptions& options);

}  // namespace importing
