// SPDX-License-Identifier: MIT
#include "maps/journal_file.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace maps::platform {

namespace {

// Tells a running writer from a killed one by a file's lock, and reads, rewrites and removes that
// file through the locked descriptor. Take and Test both go through Opened, which passes on
// regular files alone, and Lock, whose errors IsBusy and TakesNoLocks sort into outcomes. A Take
// that succeeds leaves the descriptor in fd_ for ReadAll, Rewrite and RemoveAndClose, which
// therefore come after it. The free functions look at names and folders and keep no state.
std::int64_t Nanoseconds(const timespec& time)
{
    return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

// An open file description's lock (not a process's): a second descriptor
// of the same process is refused too, and closing one does not let go of
// another's.
int Lock(int fd, short type, int command)
{
    // The braces zero l_pid too: locks of an open file description demand 0 there, and the EINVAL
    // they would give otherwise is read by TakesNoLocks as a file system without locks.
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    // Length 0 from start 0 reaches the end of the file however far it grows, so Rewrite stays
    // within the locked range.
    lock.l_len = 0;
    if (::fcntl(fd, command, &lock) != 0)
        return errno;
    // F_OFD_GETLK succeeds either way and answers in l_type: F_UNLCK when the lock could be had,
    // otherwise the lock in the way, turned here into the EAGAIN that IsBusy knows.
    return command == F_OFD_GETLK && lock.l_type != F_UNLCK ? EAGAIN : 0;
}

bool IsBusy(int error)
{
    return error == EAGAIN || error == EACCES;
}

bool TakesNoLocks(int error)
{
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

LockedFile::Outcome Opened(Dir dir, const std::string& name, int flags, int& fd, int& error)
{
    // O_NONBLOCK keeps a FIFO from stalling the open until a writer comes. O_CLOEXEC matters to
    // the lock, which a descriptor inherited across exec would keep alive after Close.
    fd = ::openat(dir, name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = errno;
        if (error == ENOENT)
            return LockedFile::Outcome::Missing;
        return error == ELOOP || error == ENXIO || error == EISDIR || error == EWOULDBLOCK
                   ? LockedFile::Outcome::NotOurs
                   : LockedFile::Outcome::Failed;
    }
    struct stat info {};
    // A folder opens without error under Test's O_RDONLY, so the type is checked on the open file
    // as well.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = errno;
        ::close(fd);
        fd = -1;
        return LockedFile::Outcome::NotOurs;
    }
    return LockedFile::Outcome::Taken;
}

}  // namespace

std::optional<FileMark> MarkOf(Dir dir, const std::string& name)
{
    struct stat info {};
    if (::fstatat(dir, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return FileMark{static_cast<std::uintmax_t>(info.st_size), Nanoseconds(info.st_mtim)};
}

// Unlike MarkOf, this answers for links and folders too, since the file type is not asked.
std::optional<FileIdentity> IdentityOf(Dir dir, const std::string& name)
{
    struct stat info {};
    if (::fstatat(dir, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

int SyncFolder(Dir dir, const std::string& folder)
{
    const int fd = ::openat(dir, folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // Some file systems (FUSE bridges among them) cannot sync a folder; the
    // renames are then as safe as that file system makes them.
    const int error = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP || errno == ENOSYS ? 0 : errno;
    ::close(fd);
    return error;
}

int RemoveEntry(Dir dir, const std::string& name)
{
    return ::unlinkat(dir, name.c_str(), 0) == 0 ? 0 : errno;
}

std::string HostName()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

std::string BootId()
{
    std::string id;
    std::getline(std::ifstream("/proc/sys/kernel/random/boot_id"), id);
    return id;
}

bool OwnedByUserOrFolderOwner(Dir dir, const std::string& folder, const std::string& name)
{
    struct stat file {};
    struct stat owner {};
    if (::fstatat(dir, name.c_str(), &file, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    if (file.st_uid == ::geteuid())
        return true;
    return ::fstatat(dir, folder.empty() ? "." : folder.c_str(), &owner, 0) == 0 && file.st_uid == owner.st_uid;
}

LockedFile::~LockedFile()
{
    Close();
}

LockedFile::Outcome LockedFile::Take(Dir dir, const std::string& name, bool create, int& error)
{
    Close();
    // A writer that ends removes the name before it lets go of the lock, so
    // a lock taken on a file the name no longer leads to was taken too late:
    // look again.
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        int fd = -1;
        const Outcome opened = Opened(dir, name, O_RDWR | (create ? O_CREAT : 0), fd, error);
        if (opened != Outcome::Taken)
            return opened;
        if (const int locked = Lock(fd, F_WRLCK, F_OFD_SETLK); locked != 0) {
            struct stat made {};
            // An empty file this call made is no journal: it goes again.
            if (create && TakesNoLocks(locked) && ::fstat(fd, &made) == 0 && made.st_size == 0)
                ::unlinkat(dir, name.c_str(), 0);
            ::close(fd);
            error = locked;
            return IsBusy(locked) ? Outcome::Busy : TakesNoLocks(locked) ? Outcome::NoLocks : Outcome::Failed;
        }
        struct stat held {};
        struct stat named {};
        // Say the old writer unlinks and closes between this open and this lock: the lock
        // succeeds, but on a file with st_nlink 0, or the name now leads to another inode. Such a
        // file is closed, and the next round opens the name afresh.
        if (::fstat(fd, &held) == 0 && held.st_nlink > 0 &&
            ::fstatat(dir, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev &&
            named.st_ino == held.st_ino) {
            fd_ = fd;
            return Outcome::Taken;
        }
        ::close(fd);
    }
    error = EAGAIN;
    return Outcome::Busy;
}

LockedFile::Outcome LockedFile::Test(Dir dir, const std::string& name, int& error)
{
    int fd = -1;
    const Outcome opened = Opened(dir, name, O_RDONLY, fd, error);
    if (opened != Outcome::Taken)
        return opened;
    // This asks without locking, so read access is enough; Taken from here means the lock is free,
    // not that it is now held.
    const int locked = Lock(fd, F_WRLCK, F_OFD_GETLK);
    ::close(fd);
    error = locked;
    if (locked == 0)
        return Outcome::Taken;
    return IsBusy(locked) ? Outcome::Busy : TakesNoLocks(locked) ? Outcome::NoLocks : Outcome::Failed;
}

bool LockedFile::held() const
{
    return fd_ >= 0;
}

std::uintmax_t LockedFile::Size() const
{
    struct stat info {};
    return ::fstat(fd_, &info) == 0 ? static_cast<std::uintmax_t>(info.st_size) : 0;
}

int LockedFile::ReadAll(std::string& content) const
{
    content.assign(Size(), '\0');
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t got = ::pread(fd_, content.data() + done, content.size() - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        // The file became shorter after Size was asked; the resize below drops the zero bytes that
        // were not filled.
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    content.resize(done);
    return 0;
}

int LockedFile::Rewrite(const std::string& content)
{
    // Emptied first, so that a shorter text leaves no tail of the old one. After an error the file
    // may hold part of the new content.
    if (::ftruncate(fd_, 0) != 0)
        return errno;
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t put = ::pwrite(fd_, content.data() + done, content.size() - done, static_cast<off_t>(done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return errno;
        done += static_cast<std::size_t>(put);
    }
    return ::fsync(fd_) == 0 ? 0 : errno;
}

int LockedFile::RemoveAndClose(Dir dir, const std::string& name)
{
    // The name goes while the lock is held, the order Take's check counts on. Closed first, the
    // lock could pass to another run, whose file would then lose its name.
    const int error = RemoveEntry(dir, name);
    Close();
    return error;
}

void LockedFile::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

}  // namespace maps::platform
