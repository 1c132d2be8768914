// SPDX-License-Identifier: MIT
#include "maps/open_folder.h"
#include "maps/platform.h"
#include "maps/window_thread.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace maps::platform {

// Answers the core's questions about folders and files with POSIX calls. ReadFolder runs through
// one directory stream and passes on each entry with the type TypeOf takes from d_type and the
// flag from IsFolder, which asks the file system only when d_type cannot settle it. FileSize
// follows links, while EntryExists and StampOf look at the entry itself. A Dir goes unchanged into
// the *at calls, so kCurrentDir has to equal AT_FDCWD.
static_assert(kCurrentDir == AT_FDCWD);

namespace {

bool IsFolder(DIR* folder, const dirent& entry)
{
    if (entry.d_type == DT_DIR)
        return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return false;
    struct stat info {};
    if (::fstatat(::dirfd(folder), entry.d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    if (!S_ISLNK(info.st_mode))
        return S_ISDIR(info.st_mode);
    // A link named as a map is listed as one, unfollowed: its target may sit
    // on a mount that does not answer, and reading the map tells the rest.
    if (IsMapFileName(entry.d_name))
        return false;
    return ::fstatat(::dirfd(folder), entry.d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
}

// No call of its own: a file system that gives no type leaves it Unknown.
EntryType TypeOf(const dirent& entry)
{
    switch (entry.d_type) {
    case DT_REG:
        return EntryType::RegularFile;
    case DT_LNK:
        return EntryType::Symlink;
    case DT_UNKNOWN:
        return EntryType::Unknown;
    // Directories end up here too; the visitor's isFolder tells them apart.
    default:
        return EntryType::Other;
    }
}

}  // namespace

int ReadFolder(Dir dir, const std::string& folder, const FolderVisitor& visit)
{
    // readdir rather than std::filesystem: the entry's own type spares a stat
    // per file, which a folder of thousands of maps notices.
    const int fd = ::openat(dir, folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // On success the stream owns fd and closedir closes it; on failure fd is still ours to close.
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::fdopendir(fd), ::closedir);
    if (!entries) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    while (true) {
        // readdir returns null both at the end and on an error, and only errno tells which. It is
        // cleared every round because the visitor or IsFolder may have set it.
        errno = 0;
        const dirent* entry = ::readdir(entries.get());
        if (!entry)
            return errno;
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..")
            visit(name, TypeOf(*entry), IsFolder(entries.get(), *entry));
    }
}

int FileSize(Dir dir, const std::string& fileName, std::uintmax_t& size)
{
    struct stat info {};
    if (::fstatat(dir, fileName.c_str(), &info, 0) != 0)
        return errno;
    size = static_cast<std::uintmax_t>(info.st_size);
    return 0;
}

bool EntryExists(Dir dir, const std::string& name)
{
    struct stat status {};
    return ::fstatat(dir, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

unsigned long ProcessId()
{
    return static_cast<unsigned long>(::getpid());
}

std::string ErrorText(int error)
{
    return std::strerror(error);
}

}  // namespace maps::platform

namespace maps {

namespace {

EntryStamp StampFrom(const struct stat& status)
{
    const auto ns = [](const timespec& time) { return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec; };
    return {true, ns(status.st_mtim), ns(status.st_ctim), static_cast<std::uintmax_t>(status.st_size),
            static_cast<std::uintmax_t>(status.st_ino)};
}

}  // namespace

EntryStamp StampOf(const std::string& path)
{
    detail::ExpectOffWindowThread();
    struct stat status {};
    if (path.empty() || ::lstat(path.c_str(), &status) != 0)
        return {};
    return StampFrom(status);
}

EntryStamp StampOf(const OpenFolder& folder, const std::string& name)
{
    detail::ExpectOffWindowThread();
    struct stat status {};
    const int flags = AT_SYMLINK_NOFOLLOW | (name.empty() ? AT_EMPTY_PATH : 0);
    if (::fstatat(DirOf(folder), name.c_str(), &status, flags) != 0)
        return {};
    return StampFrom(status);
}

}  // namespace maps
