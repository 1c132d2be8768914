// SPDX-License-Identifier: MIT
// What the core asks of the operating system. Together with RegularFile
// (regular_file.h) and the no-replace renames (no_replace_rename.h) this is
// the whole of it: each has a POSIX and a Win32 implementation, and CMake
// builds the one for the target. Internal to the core.
//
// Names are the core's bytes: as on disk on POSIX, UTF-8 on Windows (see
// Utf8FromUtf16 in maps.h). Errors are errno values, so the code above tells them apart the
// same way everywhere; a Win32 error with no errno counterpart is its code
// negated, and ErrorText gives the system's own words for it.
#pragma once

#include "maps/maps.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace maps::platform {

// Both separators Windows takes; POSIX has only the slash.
#ifdef _WIN32
inline constexpr std::string_view kPathSeparators = "/\\";
#else
inline constexpr std::string_view kPathSeparators = "/";
#endif

// The folder a name is resolved against: a directory descriptor on POSIX, a
// directory handle on Windows, so that a call made off the window's thread
// reaches the folder it was given however the current directory changes
// meanwhile. kCurrentDir resolves against the current directory.
#ifdef _WIN32
using Dir = void*;
inline constexpr Dir kCurrentDir = nullptr;
#else
using Dir = int;
inline constexpr Dir kCurrentDir = -100;  // AT_FDCWD
#endif

// Called for every entry of a folder but "." and "..". isFolder follows
// links: a link to a folder is a folder, a dangling one is not.
using FolderVisitor = std::function<void(std::string_view name, EntryType type, bool isFolder)>;

// 0, or the error that stopped the reading.
int ReadFolder(Dir dir, const std::string& folder, const FolderVisitor& visit);

// The length of the file a name leads to (through links). 0 or the error.
int FileSize(Dir dir, const std::string& fileName, std::uintmax_t& size);

// Whether the name is an entry (links not followed); true also when the
// system cannot tell, so that such a name counts as taken.
bool EntryExists(Dir dir, const std::string& name);

// Tells this process's temporary names from another's.
unsigned long ProcessId();

// The reason for an error, as a message quotes it: "No such file or directory".
std::string ErrorText(int error);

}  // namespace maps::platform
