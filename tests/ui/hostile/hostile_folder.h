// SPDX-License-Identifier: MIT
// A folder holding everything a map folder may hold besides good maps, and
// a record of its entries to prove afterwards that nothing was lost.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace hostile {

// A map in the usual layout with the given name, lines ended by `ending`.
std::string GoodMap(const std::string& name, const std::string& ending = "\r\n");

// The kind and content of every entry below a folder, by its name relative
// to the folder (bytes as on disk): a hash of each regular file's bytes, the
// target of each link, and the kind of everything else. Links and special
// files are never followed or read; names need not be UTF-8, nor paths fit
// in PATH_MAX.
using Snapshot = std::map<std::string, std::string>;
Snapshot TakeSnapshot(const std::string& folder);

// The snapshot as it must be after the given renames (old name to new name).
Snapshot AfterRenames(Snapshot snapshot, const std::map<std::string, std::string>& renames);

// What the viewer shows of a text file FillFolder makes, in UTF-8: the same
// lines, each ended by a line feed, given once more by hand.
std::string ViewedText(const std::string& fileName);

// Creates the entries below in `folder`; the names that matter to the tests
// are the constants that follow.
void FillFolder(const std::string& folder);

inline const std::string kNotUtf8 = "caf\xe9.mpr";
inline const std::string kLongName = std::string(251, 'x') + ".mpr";
inline const std::string kSparse = "sparse.mpr";
inline const std::string kGone = "gone.mpr";
inline const std::string kMarkup = "<u>marked.mpr";
inline constexpr long long kSparseBytes = 1LL << 30;

}  // namespace hostile
