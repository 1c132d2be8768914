// SPDX-License-Identifier: MIT
// The text of a journal of renames: a line a field, names with the bytes a
// line needs written as %HH, and a last line that says it is whole.
// Internal to the core.
#pragma once

#include "maps/journal_file.h"
#include "maps/maps.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace maps {

// A run's rename with what tells its file at recovery.
struct JournaledRename {
    MapRename rename;  // bare names
    platform::FileMark mark;
    std::optional<std::uint64_t> hash;
    bool operator==(const JournaledRename&) const = default;
};

enum class RunKind { Whole, Each, Import };

struct JournalText {
    std::string host;
    std::string boot;
    RunKind kind = RunKind::Whole;
    std::vector<JournaledRename> renames;
    bool ready = false;  // written whole: its renames may have begun
};

std::string WrittenJournal(const JournalText& journal);

// The journal as read, or empty with why it is none to trust: it may name
// nothing outside the folder, and nothing but maps and, for an import, the
// program's own temporaries. One whose writer was killed before it had
// written it whole is read as far as it goes, not ready.
std::optional<JournalText> ParsedJournal(std::string_view text, std::string& why);

}  // namespace maps
