// SPDX-License-Identifier: MIT
// A set file: the names of the enabled maps of a folder, one a line, read
// and written alike by quellmir-cli and the window. Core only, no Qt.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "maps/maps.h"

namespace set_files {

// A set file that cannot be read or written; the message names the file and
// the reason.
class SetFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The set file (standard input for "-") as the core reads a set's text
// (maps::ReadSetText). At most maps::kMaxSetFileBytes are read from any
// source, whatever its size claims. Throws SetFileError.
maps::SetFile ReadSetFile(const std::string& fileName);

// What a set written onto a terminal shows instead of its bytes.
using TerminalText = std::function<std::string(std::string_view text)>;

// Writes `text` as the set `fileName`, by what the name is: a FIFO or a
// character device (a terminal, /dev/stdout) is written into, as a shell
// redirection would, a terminal getting shownOnTerminal(text) where given;
// a regular file, reached directly or through links, is replaced through a
// file written beside it and renamed over it, keeping its mode, so a crash
// leaves the old set or the new one; anything else is refused. A link is
// followed only where the kernel's rule for links in shared folders would
// follow it. A name that is a map's, given or reached through links, is
// refused, so that no map is ever overwritten. What killed runs left in its
// folder is removed first (maps::RemoveLeftovers). Throws SetFileError.
void WriteSetFile(const std::string& fileName, const std::string& text, const TerminalText& shownOnTerminal = {});

}  // namespace set_files
