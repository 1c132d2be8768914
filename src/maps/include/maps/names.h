// SPDX-License-Identifier: MIT
// A map file's name: its status, whether it is a map's, how names compare.
#pragma once

#include <string>
#include <string_view>

namespace maps {

enum class MapStatus { Enabled, Disabled };

// Enabled when the name ends in "mpr" exactly, Disabled otherwise.
MapStatus StatusOf(std::string_view fileName);

// Whether the name is a map's: it ends in ".mpr" or ".mps" in any letter case.
bool IsMapFileName(std::string_view name);

// A file name with its letters folded as the program compares names where
// letter case is ignored (Unicode's simple case folding, which drives that
// ignore case come close to): names equal so are one name, on every file
// system. Bytes that are no UTF-8 stay as they are. The listing's order
// folds ASCII letters alone.
std::string FoldedFileName(std::string_view name);

// The name without its last three characters, followed by "mpr" or "mps".
// Throws MapError for a name shorter than three characters.
std::string NameForStatus(std::string_view fileName, MapStatus status);

// Why the name cannot be a file's on every drive (FAT and NTFS refuse more
// than Linux does), in words as a message quotes them: "its name holds
// ":", which FAT and NTFS drives refuse". Empty for a name that can.
std::string UnsafeFileNameReason(std::string_view name);

}  // namespace maps
