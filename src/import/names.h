// SPDX-License-Identifier: MIT
// The names incoming maps may take in the folder. Internal to the import library.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "maps/maps.h"

namespace importing {

// The last part of a path inside a pack or folder, after "/" or "\": no
// entry keeps a folder, so none can reach outside the maps folder.
std::string_view BaseName(std::string_view path);

// Why the name cannot be a file name on every drive our users have, or is
// made to deceive; empty when it is safe: C0, DEL and C1 controls,
// bidirectional controls, more than 255 bytes, \ : * ? " < > |, "." or "..",
// an extension alone (".mpr"), a device's name (CON, com1.mpr).
std::string UnsafeNameReason(std::string_view name);

// One key for the names that differ only in letter case or status:
// "X.mpr", "x.MPS" and "x.mps" share it.
std::string NameKey(std::string_view mapName);

// "x.mpr" with `number` 2 -> "x-2.mpr".
std::string NumberedName(std::string_view mapName, int number);

// Whether the name is a pack's (zip, 7z, rar, tar and its compressed forms).
bool LooksLikePack(std::string_view name);

}  // namespace importing
