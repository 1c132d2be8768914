// SPDX-License-Identifier: MIT
// A set file: the names of the enabled maps of a folder, one a line.
#pragma once

#include <string>
#include <vector>

namespace cli {

// The line that names the map: a name starting with "#" gets "./" before it,
// so it is not read back as a comment.
std::string SetLine(const std::string& mapName);

// The names a set's text lists, as apply reads them: blank lines and lines
// starting with "#" are ignored, a leading "./" is dropped, CRLF is taken as
// LF. Each name is given as it stands.
std::vector<std::string> SetNames(const std::string& text);

// The whole file, or standard input for "-". Throws NothingDone naming the
// file and the reason.
std::string ReadSetFile(const std::string& fileName);

// Replaces the file with `text`, written beside it first and then renamed
// over it, so a crash leaves the old set or the new one. Refuses a name that
// ends in "mpr" or "mps", so that no map is ever overwritten. Throws
// NothingDone naming the file and the reason.
void WriteSetFile(const std::string& fileName, const std::string& text);

}  // namespace cli
