// SPDX-License-Identifier: MIT
// A set file: the names of the enabled maps of a folder, one a line.
#pragma once

#include <string>
#include <vector>

namespace cli {

// The names the set file (standard input for "-") lists, as the core reads
// a set's text (maps::ReadSetText). At most maps::kMaxSetFileBytes are read
// from any source, whatever its size claims. Throws NothingDone naming the
// file and the reason.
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
