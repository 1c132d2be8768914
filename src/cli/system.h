// SPDX-License-Identifier: MIT
// The few calls the standard library lacks or gets wrong for us on one of
// our systems, behind one small function each. Names are UTF-8 here as in
// the core; on Windows they are handed to the system as UTF-16.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace cli {

// Asks the system to put the file's written bytes on the disk before it
// returns, so a rename after it never makes an empty file take an old one's
// place after a crash. False when that fails.
bool SyncToDisk(std::FILE* file);

// The path a name stands for. (A narrow path means the ANSI code page on
// Windows, not UTF-8.)
std::filesystem::path PathOf(const std::string& name);

// std::fopen for a UTF-8 name; errno tells why it failed.
std::FILE* OpenFile(const std::string& name, const char* mode);

// Creates the file for writing, failing with EEXIST when the name is taken.
std::FILE* CreateNewFile(const std::string& name);

// Puts `from` in the place of `to`, replacing it: the one replacing rename
// of the program, for the user's own set file, never a map.
std::error_code RenameReplacing(const std::string& from, const std::string& to);

}  // namespace cli
