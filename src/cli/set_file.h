// SPDX-License-Identifier: MIT
// A set file: the names of the enabled maps of a folder, one a line.
#pragma once

#include <string>
#include <vector>

namespace cli {

// The names the set file (standard input for "-") lists
// (set_files::ReadSetFile). Throws NothingDone naming the file and the reason.
std::vector<std::string> ReadSetNames(const std::string& fileName);

// Writes `text` as the set `fileName` (set_files::WriteSetFile), a terminal
// getting it with its control characters shown. Throws NothingDone naming
// the file and the reason.
void WriteSetFile(const std::string& fileName, const std::string& text);

}  // namespace cli
