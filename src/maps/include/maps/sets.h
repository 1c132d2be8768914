// SPDX-License-Identifier: MIT
// Sets of enabled maps: set files, and planning a set for a folder.
#pragma once

#include "maps/folder.h"
#include "maps/renaming.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace maps {

// A set file names the enabled maps of a folder, one file name a line; both
// programs read and write them alike.

// The most a set file is read: a set of 100,000 names of 255 bytes is 26 MiB.
inline constexpr std::size_t kMaxSetFileBytes = 64 * 1024 * 1024;
// The longest line taken; a map's name is at most 255 bytes.
inline constexpr std::size_t kMaxSetLineBytes = 4096;

// The start of a text that may be long (a line of a set file), to quote in
// a message: at most 64 bytes of it, never cut inside a UTF-8 sequence, and
// "..." when it goes on.
std::string QuotedStart(std::string_view text);

// The line that names the map: a name starting with "#" gets "./" before it,
// so it is not read back as a comment.
std::string SetLine(std::string_view mapName);

struct SetFile {
    std::vector<std::string> names;  // each as it stands
    // The maps folder the set was saved from, when its first line says so.
    std::optional<std::string> savedFrom;
};

// A set file's text as it is read: blank lines and lines starting with "#"
// are ignored, a leading "./" is dropped, CRLF is taken as LF. Throws
// MapError for a line longer than kMaxSetLineBytes: its reason, and as its
// file the line's first bytes, to quote.
SetFile ReadSetText(std::string_view text);

// The text of a set of these enabled maps, first the comment naming the
// folder it is saved from when `savedFrom` is given. A name holding a line
// feed cannot stand on a line: it is left out and added to `leftOut`.
std::string SetText(const std::vector<std::string>& enabledNames, const std::optional<std::string>& savedFrom,
                    std::vector<std::string>& leftOut);

// What applying a set to a folder does: the renames that make its enabled
// maps exactly the set.
struct SetPlan {
    std::vector<MapRename> renames;
    std::size_t enabling = 0;
    std::size_t disabling = 0;
    // The set's names that are no map of the folder, each once, in the set's order.
    std::vector<std::string> missing;
    // Maps left as they are: a disabled map whose enabled name is another
    // file, the map enabled already (`from`, `to` its enabled name).
    std::vector<MapRename> enabledElsewhere;
    // Renames that cannot be made: the new name is taken.
    std::vector<MapRename> blocked;
    // Nothing stands in the way, missing names aside.
    bool CanApply() const { return blocked.empty(); }
    // The folder's enabled maps are exactly the set.
    bool Matches() const { return renames.empty() && blocked.empty() && missing.empty(); }
};

// Plans the set for the folder's listed maps. A name may be a map's enabled
// or disabled file name; a disabled one stands for its enabled name. Whether
// a new name is taken is asked of the folder, as the renames would meet it.
SetPlan PlanSet(const std::vector<MapEntry>& listing, const std::vector<std::string>& names);

// Whether the listed maps' enabled ones are exactly the set, from the names
// alone: the folder is asked nothing.
bool MatchesSet(const std::vector<MapEntry>& listing, const std::vector<std::string>& names);

SetPlan PlanSet(const OpenFolder& folder, const std::vector<MapEntry>& listing, const std::vector<std::string>& names);

}  // namespace maps
