// SPDX-License-Identifier: MIT
// A set file: the names of the enabled maps of a folder, one a line.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace cli {

// The most a set file is read: a set of 100,000 names of 255 bytes is 26 MiB.
inline constexpr std::size_t kMaxSetFileBytes = 64 * 1024 * 1024;
// The longest line taken; a map's name is at most 255 bytes.
inline constexpr std::size_t kMaxSetLineBytes = 4096;

// The line that names the map: a name starting with "#" gets "./" before it,
// so it is not read back as a comment.
std::string SetLine(const std::string& mapName);

// The names the set file (standard input for "-") lists, as apply reads
// them: blank lines and lines starting with "#" are ignored, a leading "./"
// is dropped, CRLF is taken as LF. Each name is given as it stands. At most
// kMaxSetFileBytes are read from any source, whatever its size claims, and a
// line longer than kMaxSetLineBytes is refused. Throws NothingDone naming
// the file and the reason.
std::vector<std::string> ReadSetNames(const std::string& fileName);

// Writes `text` as the set `fileName`, by what the name is: a FIFO or a
// character device (a terminal, /dev/stdout) is written into, as a shell
// redirection would; a regular file, reached directly or through links, is
// replaced through a file written beside it and renamed over it, keeping its
// mode, so a crash leaves the old set or the new one; anything else is
// refused. A link is followed only where the kernel's rule for links in
// shared folders would follow it. A name that is a map's, given or reached
// through links, is refused, so that no map is ever overwritten. Leftovers of
// earlier saves of the file by processes that no longer run are removed.
// Throws NothingDone naming the file and the reason.
void WriteSetFile(const std::string& fileName, const std::string& text);

}  // namespace cli
