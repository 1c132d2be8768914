// SPDX-License-Identifier: MIT
// The temporary files an import writes, and those a killed import left.
// Internal to the import library.
#pragma once

#include <string>

namespace importing {

// ".quellmir-import-PID-N.tmp": never a map's name, so neither the game, the
// list nor a watch of the folder takes a half-written file for a map.
std::string TemporaryName(unsigned long processId, unsigned long number);

// Removes the folder's temporary files of imports whose process has gone.
void RemoveLeftovers(const std::string& folder);

}  // namespace importing
