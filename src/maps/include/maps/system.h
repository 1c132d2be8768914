// SPDX-License-Identifier: MIT
// What the import and the programs ask of the operating system alike, each
// written once, in the core's platform layer (a POSIX and a Win32 side).
//
// Names are the core's bytes: as on disk on POSIX, UTF-8 on Windows.
#pragma once

#include <filesystem>
#include <string>

namespace maps {

// The path a name stands for, and the name of a path. On Windows a name
// that is not UTF-8 gives an empty path, which every call refuses; a narrow
// path there would mean the ANSI code page, not UTF-8.
std::filesystem::path PathOf(const std::string& name);
std::string NameOf(const std::filesystem::path& path);

// The reason for an error as a message quotes it: "No space left on
// device". `error` is an errno value; on Windows also a system error code
// negated (one with no errno counterpart), given in the system's own words.
std::string ErrorText(int error);

// The error of the system call that failed last on this thread, as
// ErrorText takes it: errno on POSIX; on Windows GetLastError's errno
// counterpart, or its code negated.
int LastSystemError();

// Puts every written file of the folder's file system on the disk ("" for
// the current directory). 0 or the error; Windows has no such call, and
// there each file is put on the disk as it is written.
int SyncFileSystem(const std::string& folder);

}  // namespace maps
