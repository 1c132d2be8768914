// SPDX-License-Identifier: MIT
#include "maps/regular_file.h"

#include "maps/cache_hints.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <optional>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>

namespace maps {

namespace {

const char* const kNotRegular = "it is not a regular file";
const char* const kOnKernelFileSystem =
    "it lies on a kernel file system such as /proc or /sys, whose files are not maps";

// Not in every version of <linux/magic.h>.
constexpr unsigned long kConfigFsMagic = 0x62656570;
constexpr unsigned long kFuseControlMagic = 0x65735543;

// File systems whose files the kernel makes up as they are read; reading
// one may consume it (/proc/kmsg) or never end.
bool IsKernelFileSystem(const struct statfs& info)
{
    switch (static_cast<unsigned long>(info.f_type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case BPF_FS_MAGIC:
    case kConfigFsMagic:
    case EFIVARFS_MAGIC:
    case PSTOREFS_MAGIC:
    case kFuseControlMagic:
    case BINFMTFS_MAGIC:
    case SELINUX_MAGIC:
    case SMACK_MAGIC:
        return true;
    default:
        return false;
    }
}

// Kernel file systems have no device of their own: a file on a disk
// partition spares the look at its file system.
bool MayBeOnKernelFileSystem(dev_t device)
{
    return ::major(device) == 0;
}

// There is no statfs through a directory descriptor: a descriptor that
// only names the file (O_PATH) opens nothing and lets fstatfs look.
bool PathOnKernelFileSystem(platform::Dir dir, const std::string& fileName)
{
    const int fd = ::openat(dir, fileName.c_str(), O_PATH | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct statfs info {};
    const bool onKernelFileSystem = ::fstatfs(fd, &info) == 0 && IsKernelFileSystem(info);
    ::close(fd);
    return onKernelFileSystem;
}

}  // namespace

FolderCheck::FolderCheck(platform::Dir dir, const std::string& folder) : dir_(dir)
{
    // O_PATH: a folder that may be searched but not listed still opens.
    descriptor_ = ::openat(dir, folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct statfs system {};
    struct stat info {};
    if (descriptor_ < 0 || ::fstatfs(descriptor_, &system) != 0 || ::fstat(descriptor_, &info) != 0)
        return;  // each entry is then looked at on its own
    known_ = true;
    onKernelFileSystem_ = IsKernelFileSystem(system);
    device_ = info.st_dev;
}

FolderCheck::~FolderCheck()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

int FolderCheck::Descriptor() const
{
    return descriptor_ >= 0 ? descriptor_ : dir_;
}

const char* FolderCheck::NameOf(const std::string& fileName) const
{
    if (descriptor_ < 0)
        return fileName.c_str();
    const std::size_t slash = fileName.find_last_of('/');
    return slash == std::string::npos ? fileName.c_str() : fileName.c_str() + slash + 1;
}

RegularFile::RegularFile(platform::Dir dir, const std::string& fileName, CacheProbe* probe)
    : fileName_(fileName), probe_(probe)
{
    struct stat info {};
    if (::fstatat(dir, fileName.c_str(), &info, 0) != 0)
        ThrowReadError(fileName, std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        ThrowReadError(fileName, kNotRegular);
    if (MayBeOnKernelFileSystem(info.st_dev) && PathOnKernelFileSystem(dir, fileName))
        ThrowReadError(fileName, kOnKernelFileSystem);
    Open(dir, nullptr, info.st_dev);
}

RegularFile::RegularFile(const MapEntry& entry, const FolderCheck& folder, CacheProbe* probe)
    : fileName_(entry.fileName), probe_(probe)
{
    if (folder.onKernelFileSystem())
        ThrowReadError(fileName_, kOnKernelFileSystem);
    std::optional<dev_t> checked;
    switch (entry.type) {
    case EntryType::RegularFile:
        break;
    case EntryType::Other:
        ThrowReadError(fileName_, kNotRegular);
    case EntryType::Symlink:
    case EntryType::Unknown: {
        // A link may lead anywhere, also off the folder's file system.
        struct stat info {};
        if (::fstatat(folder.Descriptor(), folder.NameOf(fileName_), &info, 0) != 0)
            ThrowReadError(fileName_, std::strerror(errno));
        if (!S_ISREG(info.st_mode))
            ThrowReadError(fileName_, kNotRegular);
        if (!folder.Covers(info.st_dev) && MayBeOnKernelFileSystem(info.st_dev) &&
            PathOnKernelFileSystem(folder.Descriptor(), folder.NameOf(fileName_)))
            ThrowReadError(fileName_, kOnKernelFileSystem);
        checked = info.st_dev;
        break;
    }
    }
    Open(folder.Descriptor(), &folder, checked);
}

void RegularFile::Open(platform::Dir dir, const FolderCheck* folder, std::optional<dev_t> checkedDevice)
{
    const int at = folder ? folder->Descriptor() : dir;
    const char* name = folder ? folder->NameOf(fileName_) : fileName_.c_str();
    fd_ = ::openat(at, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0)
        ThrowReadError(fileName_, std::strerror(errno));
    struct stat info {};
    const auto refuse = [this](const std::string& reason) {
        ::close(fd_);
        fd_ = -1;
        ThrowReadError(fileName_, reason);
    };
    if (::fstat(fd_, &info) != 0)
        refuse(std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        refuse(kNotRegular);
    // Another file than the one looked at, or a file mounted over the entry.
    const bool vouchedFor = checkedDevice == info.st_dev || (folder && folder->Covers(info.st_dev));
    if (!vouchedFor && MayBeOnKernelFileSystem(info.st_dev)) {
        struct statfs system {};
        if (::fstatfs(fd_, &system) != 0)
            refuse(std::strerror(errno));
        if (IsKernelFileSystem(system))
            refuse(kOnKernelFileSystem);
    }
    size_ = static_cast<std::uintmax_t>(info.st_size);
}

RegularFile::~RegularFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::size_t RegularFile::Read(char* buffer, std::size_t size)
{
    if (CacheProbe* probe = std::exchange(probe_, nullptr))
        if (const auto got = ReadIfCached(fd_, fileName_, buffer, size, *probe))
            return *got;
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            ThrowReadError(fileName_, std::strerror(errno));
    }
}

}  // namespace maps
