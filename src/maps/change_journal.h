// SPDX-License-Identifier: MIT
// The journal of a run of renames (see maps.h): taken for the run, written
// before its first rename, removed at its end; and the take-back of a run
// that was killed. Internal to the core.
#pragma once

#include "maps/journal_file.h"
#include "maps/journal_text.h"
#include "maps/maps.h"
#include "maps/platform.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace maps {

// The folder's journal, held by one run from before its plan is checked to
// its end. Names are bare names of the folder, `folder` ("" or a path)
// resolved against `dir`.
class ChangeJournal {
public:
    // Takes the journal, made when `create` (a run's), else only where one
    // is there (the take-back alone); a killed run's is taken back first.
    // Throws MapError naming `shownFolder` when another run holds it beyond
    // a moment's wait, or when it is not one to trust.
    ChangeJournal(platform::Dir dir, std::string folder, std::string shownFolder, bool create = true);
    // Removes the journal: the run has ended, in whatever way.
    ~ChangeJournal();
    ChangeJournal(const ChangeJournal&) = delete;
    ChangeJournal& operator=(const ChangeJournal&) = delete;

    // The killed run found and taken back on the way in, if any.
    const std::optional<InterruptedChange>& recovered() const { return recovered_; }

    // The plan, on the disk before the first rename. Throws MapError (a full
    // disk): nothing may then be renamed.
    void Write(RunKind kind, const std::vector<JournaledRename>& plan);

    // The path of a bare name of the folder.
    std::string PathOf(const std::string& name) const;

private:
    platform::Dir dir_;
    std::string folder_;
    std::string shownFolder_;
    platform::LockedFile file_;
    std::optional<InterruptedChange> recovered_;
};

JournalState FindJournalIn(platform::Dir dir, const std::string& folder);

}  // namespace maps
