// SPDX-License-Identifier: MIT
// The few calls the standard library lacks, behind one small function each.
#pragma once

#include <cstdio>

namespace cli {

// Asks the system to put the file's written bytes on the disk before it
// returns, so a rename after it never makes an empty file take an old one's
// place after a crash. False when that fails.
bool SyncToDisk(std::FILE* file);

}  // namespace cli
