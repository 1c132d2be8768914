// SPDX-License-Identifier: MIT
// Renaming a map to a status, or to a name, never replacing a file.
#pragma once

#include "maps/folder.h"
#include "maps/names.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace maps {

// Renames the file to NameForStatus and returns the new name; never replaces
// an existing file. Throws MapError naming the file and the reason.
std::string SetMapStatus(const std::string& fileName, MapStatus status);

// Renames the file to `to`, never replacing an existing file, also where the
// two names differ only in letter case on a file system that ignores case.
// Throws MapError naming the file and the reason.
void RenameMapFile(const std::string& from, const std::string& to);

// Whether renaming `from` to `to` now would meet another file there, as
// SetMapStatus and RenameMapFile decide it: the file itself under a spelling
// that differs only in letter case (a file system that ignores case) is no
// other file. A name the system cannot look at counts as taken.
bool RenameWouldReplace(const std::string& from, const std::string& to);

// How many temporary names of its own a program tries beside a file (a
// rename's hidden name, a set file's new version): enough to get past names
// left by earlier failures, few enough to give up quickly in a folder that
// refuses every name.
inline constexpr int kTemporaryNameAttempts = 100;

// Renames every listed map's other-status name to the wanted status,
// ignoring each failure.
void SetAllStatus(const std::vector<std::string>& fileNames, MapStatus status);

// A rename made, or to be made: the file `from` gets the name `to`.
struct MapRename {
    std::string from;
    std::string to;
    bool operator==(const MapRename&) const = default;
};

// Asked before each rename of a run with its index and the run's length;
// false stops the run there. Each rename is atomic, so a run stopped
// between two leaves no file half renamed.
using RenameProgress = std::function<bool(std::size_t index, std::size_t count)>;

// Told of each rename carried out, those that give a name back included.
using RenameDone = std::function<void(const MapRename& rename)>;

std::string SetMapStatus(const OpenFolder& folder, const std::string& fileName, MapStatus status);
// SetAllStatus in the folder, returning the renames it made, in list order:
// what an undo has to reverse, also when `proceed` stopped it early.
// `proceed` is asked before each rename, so that a caller can tell a long
// run of renames from one that stalls.
std::vector<MapRename> SetAllStatusRenames(const OpenFolder& folder, const std::vector<std::string>& fileNames,
                                           MapStatus status, const RenameProgress& proceed = {});
bool RenameWouldReplace(const OpenFolder& folder, const std::string& from, const std::string& to);

}  // namespace maps
