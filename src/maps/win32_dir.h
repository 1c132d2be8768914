// SPDX-License-Identifier: MIT
// Names resolved against a folder held open, on Windows. Internal to the core.
//
// Win32 has no call that opens, renames or lists relative to a directory
// handle; the native calls that do (a RootDirectory in NtCreateFile's
// attributes, in FILE_RENAME_INFORMATION) would bypass what the Win32 calls
// do with a name: the reserved device names, the rules of MoveFileExW. So a
// name of a folder held open is the path the system gives for the handle
// now, with the name after it: a folder renamed since is found where it went.
#pragma once

#include "maps/platform.h"
#include "maps/win32.h"

#include <string>
#include <string_view>

namespace maps::win32 {

// The path a Win32 call takes for the folder a handle holds ("C:\maps",
// "\\server\share\maps"): the system's path without the "\\?\" of long
// paths, so that device names in it keep their meaning. Empty, with
// `error` set, when the system cannot give it.
std::wstring FolderPathOf(HANDLE folder, int& error);
// That path from the one GetFinalPathNameByHandleW gives ("\\?\C:\maps",
// "\\?\UNC\server\share\maps"); a volume's GUID path stays as it is.
std::wstring Win32PathFromFinal(std::wstring_view finalPath);

// A name as Windows takes it: against `dir` unless it is absolute ("C:\x",
// "\x", "\\server\share\x") or `dir` is the current directory; an empty
// name or "." is the folder itself.
struct WidePath {
    std::wstring name;
    int error = 0;  // EILSEQ for bytes no Windows name gives, or why the folder's path could not be had
    explicit operator bool() const { return error == 0; }
};
WidePath WideNameIn(platform::Dir dir, const std::string& name);

// The separator between a folder's path and a name in it, unless the path
// already ends in one (a drive's root) or is empty (the current directory).
std::wstring FolderPrefix(std::wstring path);

}  // namespace maps::win32
