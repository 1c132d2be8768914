// SPDX-License-Identifier: MIT
#include "maps/change_journal.h"
#include "maps/maps.h"
#include "maps/open_folder.h"
#include "maps/no_replace_rename.h"
#include "maps/platform.h"
#include "maps/text_case.h"
#include "maps/window_thread.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

namespace maps {

namespace {

// Renames map files and switches a map between enabled and disabled by swapping the last three
// characters of its name, "mpr" against "mps". The public functions come in two forms, for the
// current directory and for an open folder; both call ExpectOffWindowThread first and then share
// one helper that takes the directory. Single renames go through RenameFailureReason, which turns
// the outcome into text, empty on success, that its callers wrap in a MapError. The bulk form
// hands a list to RenameEachIn instead and skips failures.
const char* ExtensionFor(MapStatus status)
{
    return status == MapStatus::Enabled ? "mpr" : "mps";
}

MapStatus OtherStatus(MapStatus status)
{
    return status == MapStatus::Enabled ? MapStatus::Disabled : MapStatus::Enabled;
}

bool DiffersOnlyInCase(const std::string& a, const std::string& b)
{
    // The four-iterator std::equal also compares lengths, so names of different length never
    // match. Only ASCII letters fold; bytes of UTF-8 characters must be equal.
    return a != b && std::equal(a.begin(), a.end(), b.begin(), b.end(),
                                [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

// A file system that ignores case finds the file itself under a new name
// that differs only in case; a different file there is a real clash. Inode
// numbers cannot tell: through FUSE two spellings can report two.
bool IsTheFileItself(platform::Dir dir, const std::string& from, const std::string& to)
{
    return DiffersOnlyInCase(from, to) && !FolderHoldsExactName(dir, to);
}

std::string BaseReason(const RenameResult& result, const std::string& newName)
{
    // Comes before the error code because a result may carry this flag with error 0, which the
    // switch could not describe.
    if (result.replacedMeanwhile)
        return "another program replaced it while it was being renamed; its new file keeps the name";
    switch (result.error) {
    case EEXIST:
        return "\"" + newName + "\" already exists";
    case ENOENT:
        return "the file does not exist";
    default:
        return platform::ErrorText(result.error);
    }
}

std::string Reason(const RenameResult& result, const std::string& newName)
{
    std::string reason = BaseReason(result, newName);
    if (!result.leftAt.empty())
        reason += ", and a file could not be given its name back; it is now \"" + result.leftAt + "\"";
    return reason;
}

// The reason is passed without a final period, since one is added here; the error also carries the
// file name and the bare reason separately.
[[noreturn]] void ThrowStatusError(MapStatus status, const std::string& fileName, const std::string& reason)
{
    const char* verb = status == MapStatus::Enabled ? "enable" : "disable";
    throw MapError(status == MapStatus::Enabled ? MapFailure::EnableMap : MapFailure::DisableMap,
                   std::string("Cannot ") + verb + " \"" + fileName + "\": " + reason + ".", fileName, reason);
}

}  // namespace

// Moves the file aside and then to its new name, so that its own old spelling no longer occupies
// the target. Both steps refuse to replace, so a different file at the target still gives EEXIST.
RenameResult RenameThroughTemporaryNameAt(platform::Dir dir, const std::string& from, const std::string& to)
{
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the folder is
    // empty; "a/b.mps" gives "a/".
    const std::string folder = from.substr(0, from.find_last_of(platform::kPathSeparators) + 1);
    const std::string prefix = folder + ".quellmir-rename-" + std::to_string(platform::ProcessId()) + "-";
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        const std::string temporary = prefix + std::to_string(attempt);
        const RenameResult away = RenameNoReplaceAt(dir, from, temporary);
        // Numbers restart at 0 in each call, so a name already taken just moves on to the next.
        if (away.error == EEXIST)
            continue;
        if (away.error != 0)
            return away;
        const RenameResult into = RenameNoReplaceAt(dir, temporary, to);
        if (into.error == 0)
            return into;
        // The file sits under the temporary name here. If it gets its old name back, the caller
        // sees the second step's error; if not, the exception must tell where the file is.
        if (RenameNoReplaceAt(dir, temporary, from).error != 0)
            throw MapError("Cannot rename \"" + from + "\" to \"" + to + "\": " + Reason(into, to) +
                           ", and its name could not be given back; the file is now \"" + temporary + "\".");
        return into;
    }
    throw MapError("Cannot rename \"" + from + "\" to \"" + to + "\": no temporary name in its folder is free.");
}

// Compares the folder's listed entries byte for byte, because a lookup by name would accept either
// spelling where case is ignored.
bool FolderHoldsExactName(platform::Dir dir, const std::string& name)
{
    const std::size_t cut = name.find_last_of(platform::kPathSeparators) + 1;
    const std::string_view base = std::string_view(name).substr(cut);
    bool held = false;
    const int error = platform::ReadFolder(dir, cut == 0 ? "." : name.substr(0, cut),
                                           [&](std::string_view entry, EntryType, bool) { held = held || entry == base; });
    // A folder that cannot be read cannot tell: the name counts as another file's.
    return held || error != 0;
}

std::string NameForStatus(std::string_view fileName, MapStatus status)
{
    if (fileName.size() < 3)
        throw MapError("Cannot give \"" + std::string(fileName) +
                       "\" a map extension: the name is shorter than three characters.");
    // The last three characters are cut whatever they are, and the dot before them stays:
    // "hill.mps" becomes "hill.mpr".
    std::string name(fileName.substr(0, fileName.size() - 3));
    name += ExtensionFor(status);
    return name;
}

std::string RenameFailureReason(platform::Dir dir, const std::string& from, const std::string& to,
                                const std::string& shownTo)
{
    RenameResult result = RenameNoReplaceAt(dir, from, to);
    // Only a clash leads to reading the folder. "Hill.mps" to "hill.mps" clashes with itself where
    // case is ignored, and then goes by way of a temporary name.
    if (result.error == EEXIST && IsTheFileItself(dir, from, to))
        result = RenameThroughTemporaryNameAt(dir, from, to);
    // A replaced file counts as a failure even when the error is 0.
    if (result.error != 0 || result.replacedMeanwhile)
        return Reason(result, shownTo);
    return {};
}

namespace {

std::string SetStatusIn(platform::Dir dir, const std::string& fileName, MapStatus status)
{
    // Checked before NameForStatus, whose own error would lack the enable or disable failure kind.
    if (fileName.size() < 3)
        ThrowStatusError(status, fileName, "the name is shorter than three characters");
    std::string newName = NameForStatus(fileName, status);
    // The comparison is exact: disabling "HILL.MPS" gives "HILL.mps", which is still a rename.
    if (newName == fileName)
        return newName;
    if (const std::string reason = RenameFailureReason(dir, fileName, newName); !reason.empty())
        ThrowStatusError(status, fileName, reason);
    return newName;
}

// Each listed map's other-status name to the wanted status, as one
// journaled run that skips every failure: a missing source usually just
// means the map already has the wanted status, and a name too short for an
// extension has no other name. The renames made, in list order.
std::vector<MapRename> SetAllStatusIn(platform::Dir dir, const std::vector<std::string>& fileNames,
                                      MapStatus status, const RenameProgress& proceed)
{
    RenameRun run;
    // The source is derived, not taken from the list: enabling a listed "hill.mpr" tries
    // "hill.mps" to "hill.mpr".
    for (const std::string& name : fileNames)
        if (name.size() >= 3)
            run.renames.push_back({NameForStatus(name, OtherStatus(status)), NameForStatus(name, status)});
    return RenameEachIn(dir, run, proceed);
}

}  // namespace

static bool RenameWouldReplaceIn(platform::Dir dir, const std::string& from, const std::string& to)
{
    // The folder is read last, only when the target exists.
    return from != to && platform::EntryExists(dir, to) && !IsTheFileItself(dir, from, to);
}

bool RenameWouldReplace(const std::string& from, const std::string& to)
{
    detail::ExpectOffWindowThread();
    return RenameWouldReplaceIn(platform::kCurrentDir, from, to);
}

std::string SetMapStatus(const std::string& fileName, MapStatus status)
{
    detail::ExpectOffWindowThread();
    return SetStatusIn(platform::kCurrentDir, fileName, status);
}

void RenameMapFile(const std::string& from, const std::string& to)
{
    detail::ExpectOffWindowThread();
    // Returns before touching the disk, so a missing file goes unreported here.
    if (from == to)
        return;
    if (const std::string reason = RenameFailureReason(platform::kCurrentDir, from, to); !reason.empty())
        throw MapError("Cannot rename \"" + from + "\" to \"" + to + "\": " + reason + ".", from, reason);
}

// Drops the list of renames made, so the caller does not learn which maps were skipped.
void SetAllStatus(const std::vector<std::string>& fileNames, MapStatus status)
{
    detail::ExpectOffWindowThread();
    SetAllStatusIn(platform::kCurrentDir, fileNames, status, {});
}


std::string SetMapStatus(const OpenFolder& folder, const std::string& fileName, MapStatus status)
{
    detail::ExpectOffWindowThread();
    return SetStatusIn(DirOf(folder), fileName, status);
}

bool RenameWouldReplace(const OpenFolder& folder, const std::string& from, const std::string& to)
{
    detail::ExpectOffWindowThread();
    return RenameWouldReplaceIn(DirOf(folder), from, to);
}

std::vector<MapRename> SetAllStatusRenames(const OpenFolder& folder, const std::vector<std::string>& fileNames,
                                           MapStatus status, const RenameProgress& proceed)
{
    detail::ExpectOffWindowThread();
    return SetAllStatusIn(DirOf(folder), fileNames, status, proceed);
}


}  // namespace maps
