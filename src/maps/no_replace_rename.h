// SPDX-License-Identifier: MIT
// Renames that never replace an existing file, even one another program
// creates at the same moment, on every file system we meet: those that take
// RENAME_NOREPLACE, those that only have hard links (FUSE bridges, NFS) and
// those that have neither (FAT and exFAT through FUSE); on Windows, a move
// that refuses a taken name. Internal to the core; the single map rename and
// the bulk renames both go through RenameNoReplace.
#pragma once

#include "maps/platform.h"

#include <functional>
#include <string>

namespace maps {

// error is 0 when the file was renamed, else the errno of the step that
// failed (EEXIST: the new name is taken, ENOENT: the file is missing).
struct RenameResult {
    int error = 0;
    // Another program replaced the file between two steps of the rename; its
    // new file keeps the old name and nothing was renamed.
    bool replacedMeanwhile = false;
    // A file that could not be given its name back has this name now.
    std::string leftAt;
};

// Called between the steps of a fallback with the step just done ("linked",
// "claimed"), or "removing" before it takes its own link or placeholder off
// the new name again, so that tests can act as another program at that moment.
using RenameSeam = std::function<void(const char* step)>;

// Every step of a rename and of its fallbacks resolves its names against
// `dir`, so a rename made off the window's thread stays in the folder it was
// given; the forms without `dir` work in the current directory.

// One renameat2 with RENAME_NOREPLACE in the common case; RenameByLink where
// the file system refuses the flag, RenameOntoClaim where it has no hard links.
RenameResult RenameNoReplaceAt(platform::Dir dir, const std::string& from, const std::string& to,
                               const RenameSeam& seam = {});
inline RenameResult RenameNoReplace(const std::string& from, const std::string& to, const RenameSeam& seam = {})
{
    return RenameNoReplaceAt(platform::kCurrentDir, from, to, seam);
}

#ifndef _WIN32

// A hard link under the new name, then the old name moved aside to a name of
// our own and removed only when it still is the linked file. A file saved
// under the old name in between is put back and reported, never removed.
// Where the file system has no hard links, RenameOntoClaim.
RenameResult RenameByLinkAt(platform::Dir dir, const std::string& from, const std::string& to,
                            const RenameSeam& seam = {});
inline RenameResult RenameByLink(const std::string& from, const std::string& to, const RenameSeam& seam = {})
{
    return RenameByLinkAt(platform::kCurrentDir, from, to, seam);
}

// For file systems with neither the flag nor hard links: claims the new name
// with an exclusive create, then renames onto that placeholder once it is
// seen to be still ours. Only a file put under the new name in the instant
// between that check and the rename could be replaced.
RenameResult RenameOntoClaimAt(platform::Dir dir, const std::string& from, const std::string& to,
                               const RenameSeam& seam = {});
inline RenameResult RenameOntoClaim(const std::string& from, const std::string& to, const RenameSeam& seam = {})
{
    return RenameOntoClaimAt(platform::kCurrentDir, from, to, seam);
}
#endif

// A failed rename's result.
inline RenameResult RenameFailure(int error)
{
    RenameResult result;
    result.error = error;
    return result;
}

// For a change of letter case only, where a file system that ignores case
// takes the new name for the file itself and refuses the rename: moves the
// file to a unique temporary name in its folder and from there to `to`,
// neither step replacing anything, and gives the old name back when the
// second step fails. Throws MapError only when the file is left under the
// temporary name (naming it) or no temporary name is free.
RenameResult RenameThroughTemporaryNameAt(platform::Dir dir, const std::string& from, const std::string& to);
inline RenameResult RenameThroughTemporaryName(const std::string& from, const std::string& to)
{
    return RenameThroughTemporaryNameAt(platform::kCurrentDir, from, to);
}

// Gives the file now named `current` the name `back` (never replacing a
// file), or removes it when `back` is empty, but only while it is still the
// file `stillOurs` says: it is moved to a private name first, looked at
// there where no other program reaches it, and anything else found is put
// back under `current`. error is EEXIST when `back` is taken, ENOENT when
// `current` is gone; `changed` when it was another file, which stays.
struct TakeBackResult {
    int error = 0;
    bool changed = false;
    std::string leftAt;  // a file that could not be put back has this name now
};
using IsStillOurs = std::function<bool(platform::Dir dir, const std::string& name)>;
TakeBackResult TakeBackIfStill(platform::Dir dir, const std::string& current, const std::string& back,
                               const IsStillOurs& stillOurs);

// Renames `from` to `to` as SetMapStatus and RenameMapFile do (never
// replacing a file, a change of case only through a temporary name); empty
// when it was renamed, else the reason in words, naming the new name as
// `shownTo`.
std::string RenameFailureReason(platform::Dir dir, const std::string& from, const std::string& to,
                                const std::string& shownTo);
inline std::string RenameFailureReason(platform::Dir dir, const std::string& from, const std::string& to)
{
    return RenameFailureReason(dir, from, to, to);
}

// Whether the folder of `name` holds an entry spelled exactly like it: where
// it does not although the name is taken, the file system ignores case.
bool FolderHoldsExactName(platform::Dir dir, const std::string& name);

}  // namespace maps
