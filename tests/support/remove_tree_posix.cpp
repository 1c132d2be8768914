// SPDX-License-Identifier: MIT
#include "scratch_folder.h"

#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace test_support {

namespace {

// Empties the folder open as `folder`, which it closes. Each entry is reached
// from its own folder, so no path has to fit in PATH_MAX.
bool EmptyFolder(int folder)
{
    DIR* entries = ::fdopendir(folder);
    if (!entries) {
        ::close(folder);
        return false;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    bool emptied = true;
    for (const std::string& name : names) {
        struct stat info {};
        if (::fstatat(::dirfd(entries), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(info.st_mode)) {
            // A folder left without rights by a test gets them back to go.
            if (::fchmodat(::dirfd(entries), name.c_str(), 0700, 0) != 0)
                std::fprintf(stderr, "cannot give back the rights to %s\n", name.c_str());
            const int below = ::openat(::dirfd(entries), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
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

bool RemoveTree(const std::filesystem::path& folder)
{
    const int open = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (open < 0)
        return false;
    return EmptyFolder(open) && ::rmdir(folder.c_str()) == 0;
}

}  // namespace test_support
