// SPDX-License-Identifier: MIT
#include "maps/no_replace_rename.h"
#include "maps/win32.h"

#include <cerrno>

namespace maps {

RenameResult RenameNoReplaceAt(platform::Dir, const std::string& from, const std::string& to, const RenameSeam&)
{
    const auto wideFrom = win32::WideName(from);
    const auto wideTo = win32::WideName(to);
    if (!wideFrom || !wideTo)
        return RenameFailure(EILSEQ);
    // Without MOVEFILE_REPLACE_EXISTING the move refuses a taken name, but it
    // takes another spelling of the file itself as free and, under Wine,
    // "renames" it by changing nothing. Such a name is reported as taken, as a
    // Linux file system that ignores case does, so that a change of case
    // takes the detour through a temporary name on every Windows.
    if (::GetFileAttributesW(wideTo->c_str()) != INVALID_FILE_ATTRIBUTES)
        return RenameFailure(EEXIST);
    if (::MoveFileExW(wideFrom->c_str(), wideTo->c_str(), 0))
        return {};
    return RenameFailure(win32::ErrnoFrom(::GetLastError()));
}

}  // namespace maps
