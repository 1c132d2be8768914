// SPDX-License-Identifier: MIT
// Runs of renames, journaled, and the take-back of one that was killed.
#pragma once

#include "maps/errors.h"
#include "maps/folder.h"
#include "maps/renaming.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace maps {

// Every run of renames is journaled: before its first rename it writes, into
// the folder's hidden file kJournalName, every rename it will make with what
// tells each file from another program's (its size and modification time,
// an import's also the hash of its bytes), puts that on the disk, and holds
// the file locked while it runs; it removes the file when it ends. The next
// change of the folder finds a journal whose lock nobody holds, the trace of
// a run that was killed, and takes its renames back, each only where the
// file is still the one the journal names.

inline constexpr std::string_view kJournalName = ".quellmir-journal";

// The renames of one run: bare names of one folder.
struct RenameRun {
    std::string folder;  // "" for the current directory, else its path
    std::vector<MapRename> renames;
    // An import's: each rename's `from` is a temporary file of its own, and
    // `hashes` (ContentHash, in the renames' order) tell its bytes; a killed
    // import's maps are then removed rather than renamed back, and its
    // temporaries with them.
    bool fromTemporaries = false;
    std::vector<std::uint64_t> hashes;
};

// A hash of a file's bytes that every build of the program computes alike.
std::uint64_t ContentHash(std::string_view bytes);

// The renames in order, as a whole: each is checked first, and when a file
// is missing or a new name is taken (by a file, or by another of them),
// nothing is renamed. A rename that fails midway, or a stop asked by
// `proceed`, undoes the renames already made, each only while the file is
// still the one it renamed. Never replaces a file.
// Returns false when stopped; throws MapError naming the files and the
// reason, and what could not be given its name back (leftUndone).
bool RenameAsWhole(const RenameRun& run, const RenameProgress& proceed = {}, const RenameDone& done = {});
inline bool RenameAsWhole(const std::vector<MapRename>& renames, const RenameProgress& proceed = {},
                          const RenameDone& done = {})
{
    return RenameAsWhole(RenameRun{{}, renames, false, {}}, proceed, done);
}

// Told of a rename that failed in a run that goes on: the MapError names the
// file and keeps the reason apart.
using RenameFailed = std::function<void(const MapRename& rename, const MapError& error)>;

// The renames in order, each failure told and skipped, never replacing a
// file; returns those made. `proceed` may stop the run between two renames.
std::vector<MapRename> RenameEach(const RenameRun& run, const RenameProgress& proceed = {},
                                  const RenameDone& done = {}, const RenameFailed& failed = {});

// What the take-back of a killed run did.
struct InterruptedChange {
    std::string host;                // the machine that ran it, as it named itself
    std::vector<MapRename> undone;   // each as it was taken back: `from` the name the run gave
    std::vector<std::string> kept;   // files changed since by another program: left as they are
    std::size_t temporariesRemoved = 0;
};

// Called first by every command that changes the folder: takes back what a
// killed run left there. Empty when no run was killed. When another run holds
// the journal, waits a moment for it; throws MapError when it goes on, or
// when the journal is not one to trust (a link, another user's, not written
// by this program), which is then left as it is.
std::optional<InterruptedChange> RecoverInterruptedChange(const std::string& folder = {});

// Whether the folder holds a journal, for a check that changes nothing.
enum class JournalState {
    None,
    UnderWay,     // its writer runs
    Interrupted,  // its writer was killed; the next change takes its renames back
    NotOurs,      // not one this program wrote, or not one to trust
};
JournalState FindJournal(const std::string& folder = {});

// The renames that take back the given ones: each the other way round, the
// last first.
std::vector<MapRename> Reversed(const std::vector<MapRename>& renames);

// RenameAsWhole and the take-back of a killed run, in the folder; the run's
// `folder` is then ignored.
bool RenameAsWhole(const OpenFolder& folder, const RenameRun& run, const RenameProgress& proceed = {},
                   const RenameDone& done = {});
std::optional<InterruptedChange> RecoverInterruptedChange(const OpenFolder& folder);

}  // namespace maps
