// SPDX-License-Identifier: MIT
#include "maps/no_replace_rename.h"
#include "maps/win32.h"
#include "maps/win32_dir.h"

#include <atomic>
#include <cerrno>

namespace maps {

RenameResult RenameNoReplaceAt(platform::Dir dir, const std::string& from, const std::string& to, const RenameSeam&)
{
    const win32::WidePath wideFrom = win32::WideNameIn(dir, from);
    const win32::WidePath wideTo = win32::WideNameIn(dir, to);
    if (!wideFrom || !wideTo)
        return RenameFailure(wideFrom ? wideTo.error : wideFrom.error);
    // Without MOVEFILE_REPLACE_EXISTING the move refuses a taken name, but it
    // takes another spelling of the file itself as free and, under Wine,
    // "renames" it by changing nothing. Such a name is reported as taken, as a
    // Linux file system that ignores case does, so that a change of case
    // takes the detour through a temporary name on every Windows.
    if (::GetFileAttributesW(wideTo.name.c_str()) != INVALID_FILE_ATTRIBUTES)
        return RenameFailure(EEXIST);
    if (::MoveFileExW(wideFrom.name.c_str(), wideTo.name.c_str(), 0))
        return {};
    return RenameFailure(win32::ErrnoFrom(::GetLastError()));
}

namespace {

bool Move(platform::Dir dir, const std::string& from, const std::string& to)
{
    const win32::WidePath wideFrom = win32::WideNameIn(dir, from);
    const win32::WidePath wideTo = win32::WideNameIn(dir, to);
    return wideFrom && wideTo && ::MoveFileExW(wideFrom.name.c_str(), wideTo.name.c_str(), 0);
}

}  // namespace

TakeBackResult TakeBackIfStill(platform::Dir dir, const std::string& current, const std::string& back,
                               const IsStillOurs& stillOurs)
{
    static std::atomic<unsigned> counter{0};
    TakeBackResult result;
    const std::string folder = current.substr(0, current.find_last_of(platform::kPathSeparators) + 1);
    std::string aside;
    for (int attempt = 0;; ++attempt) {
        if (attempt == kTemporaryNameAttempts) {
            result.error = EEXIST;
            return result;
        }
        aside = folder + ".quellmir-aside-" + std::to_string(platform::ProcessId()) + "-" + std::to_string(counter++);
        const RenameResult moved = RenameNoReplaceAt(dir, current, aside);
        if (moved.error == 0)
            break;
        if (moved.error != EEXIST) {
            result.error = moved.error;
            return result;
        }
    }
    if (stillOurs(dir, aside)) {
        if (back.empty()) {
            const win32::WidePath wide = win32::WideNameIn(dir, aside);
            result.error = !wide ? wide.error : ::DeleteFileW(wide.name.c_str()) ? 0 : win32::ErrnoFrom(::GetLastError());
            return result;
        }
        const RenameResult moved = RenameNoReplaceAt(dir, aside, back);
        if (moved.error == 0)
            return result;
        result.error = moved.error;
    } else {
        result.changed = true;
    }
    if (!Move(dir, aside, current))
        result.leftAt = aside;
    return result;
}

}  // namespace maps
