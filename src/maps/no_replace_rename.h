// Renames that never replace an existing file, even one another program
// creates at the same moment. Internal to the core; the single map rename
// and the bulk renames both go through RenameNoReplace.
#pragma once

#include <string>

namespace maps {

// error is 0 when the file was renamed, else the errno of the step that
// failed (EEXIST: the new name is taken, ENOENT: the file is missing).
// unsupported marks a file system that refuses both the no-replace flag and
// hard links, where no rename could be sure not to replace a file.
struct RenameResult {
    int error = 0;
    bool unsupported = false;
};

// One renameat2 with RENAME_NOREPLACE in the common case; LinkThenUnlink
// where the file system refuses the flag.
RenameResult RenameNoReplace(const std::string& from, const std::string& to);

// A hard link under the new name, then the old name removed. Slower than a
// rename, but link() refuses an existing name just as the flag does.
RenameResult LinkThenUnlink(const std::string& from, const std::string& to);

// For a change of letter case only, where a file system that ignores case
// takes the new name for the file itself and refuses the rename: moves the
// file to a unique temporary name in its folder and from there to `to`,
// neither step replacing anything, and gives the old name back when the
// second step fails. Throws MapError only when the file is left under the
// temporary name (naming it) or no temporary name is free.
RenameResult RenameThroughTemporaryName(const std::string& from, const std::string& to);

}  // namespace maps
