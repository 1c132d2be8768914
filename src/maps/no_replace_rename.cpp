// SPDX-License-Identifier: MIT
#include "maps/no_replace_rename.h"
#include "maps/platform.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace maps {

RenameResult RenameNoReplace(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    // EINVAL: the file system does not take the flag; ENOSYS: the kernel has no renameat2.
    if (errno == EINVAL || errno == ENOSYS)
        return LinkThenUnlink(from, to);
    return {errno};
}

RenameResult LinkThenUnlink(const std::string& from, const std::string& to)
{
    if (::link(from.c_str(), to.c_str()) != 0) {
        const int error = errno;
        return {error, error == EPERM || error == EOPNOTSUPP};
    }
    if (::unlink(from.c_str()) == 0)
        return {};
    const int error = errno;
    // Both names lead to the file now; dropping the new one restores how
    // things were, unless another program has put something else there.
    if (platform::SameFile(from, to))
        ::unlink(to.c_str());
    return {error};
}

}  // namespace maps
