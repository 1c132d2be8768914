// SPDX-License-Identifier: MIT
#include "scratch_folder.h"

#include <QDir>
#include <QtGlobal>
#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "shared/file_names.h"

namespace {

// Empties the folder open as `folder`, which it closes.
bool EmptyFolder(int folder)
{
    // On success the stream owns the descriptor and closedir closes it; on failure it is still
    // ours to close.
    DIR* entries = ::fdopendir(folder);
    if (!entries) {
        ::close(folder);
        return false;
    }
    std::vector<std::string> names;
    // Names are gathered first, so that the removals below cannot disturb the walk.
    while (const dirent* entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    bool emptied = true;
    for (const std::string& name : names) {
        struct stat info {};
        // An entry that cannot be examined is passed over: if it is still there, removing the
        // folder itself fails. A symbolic link is examined as a link, so it is unlinked and its
        // target left alone.
        if (::fstatat(::dirfd(entries), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(info.st_mode)) {
            // A folder left without rights by a test gets them back to go.
            if (::fchmodat(::dirfd(entries), name.c_str(), 0700, 0) != 0)
                qWarning("cannot give back the rights to %s", name.c_str());
            const int below = ::openat(::dirfd(entries), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            // The call stands before `emptied`, so an earlier failure does not keep the rest from
            // being cleared.
            emptied = below >= 0 && EmptyFolder(below) && emptied;
            emptied = ::unlinkat(::dirfd(entries), name.c_str(), AT_REMOVEDIR) == 0 && emptied;
        } else {
            emptied = ::unlinkat(::dirfd(entries), name.c_str(), 0) == 0 && emptied;
        }
    }
    ::closedir(entries);
    return emptied;
}

}  // namespace

bool RemoveTree(const std::string& path)
{
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return false;
    return EmptyFolder(folder) && ::rmdir(path.c_str()) == 0;
}

ScratchFolder::ScratchFolder()
{
    std::string name = FileNameBytes(QDir::tempPath()) + "/quellmir-test-XXXXXX";
    // mkdtemp writes the final name over the X's in place.
    if (!::mkdtemp(name.data()))
        return;
    // By descriptor: a test may leave the current directory deeper than
    // any path can spell, or moved.
    previous_ = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (previous_ < 0 || ::chdir(name.c_str()) != 0) {
        ::rmdir(name.c_str());
        return;
    }
    // Set last: an empty path marks a folder that was never entered, and the destructor then does
    // nothing.
    path_ = name;
}

ScratchFolder::~ScratchFolder()
{
    if (path_.empty())
        return;
    // The process steps out before the folder is removed, so it does not end up in a deleted
    // directory.
    if (::fchdir(previous_) != 0)
        qWarning("cannot return to the folder the test started in");
    ::close(previous_);
    if (!RemoveTree(path_))
        qWarning("cannot remove all of %s", path_.c_str());
}

QString ScratchFolder::QPath() const
{
    return DisplayFileName(path_);
}
