// SPDX-License-Identifier: MIT
// What the import tests share: maps, and the report as short lines to
// compare.
#pragma once

#include <string>
#include <vector>

#include "import/import.h"
#include "support/files.h"
#include "support/map_text.h"
#include "support/scratch_folder.h"
#include "support/utf8_path.h"

namespace importing::testing {

using test_support::Files;
using test_support::Put;
using test_support::ScratchFolder;
using test_support::TreeContents;
using test_support::Utf8String;

inline std::string Map(const std::string& name)
{
    return test_support::MapHeader({name, "SNOW"}, "\n");
}

// "+ x.mpr", "= x.mpr", "! x.mpr" (a conflict) and "- SOURCE: REASON" (refused).
inline std::vector<std::string> Lines(const ImportReport& report)
{
    std::vector<std::string> lines;
    for (const EntryReport& entry : report.entries) {
        switch (entry.outcome) {
        case Outcome::Imported:
            lines.push_back("+ " + entry.name);
            break;
        case Outcome::AlreadyHere:
            lines.push_back("= " + entry.name);
            break;
        case Outcome::Conflict:
            lines.push_back("! " + entry.name);
            break;
        case Outcome::Refused:
            lines.push_back("- " + entry.source + ": " + entry.reason);
            break;
        }
    }
    return lines;
}

}  // namespace importing::testing
