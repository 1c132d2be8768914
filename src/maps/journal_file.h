// SPDX-License-Identifier: MIT
// What a journal of renames asks of the system: a file held under an
// exclusive lock for as long as its writer runs, and the marks that tell a
// file from another across a remount. Internal to the core; a POSIX and a
// Win32 implementation.
#pragma once

#include "maps/platform.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace maps::platform {

// What tells a file from another without reading it, also after the drive
// was mounted again: device and inode numbers do not survive that on FUSE,
// exFAT and NTFS, a size and a modification time to the file system's own
// step do (a rename keeps both).
struct FileMark {
    std::uintmax_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileMark&) const = default;
};

// A regular file's mark, links not followed; empty for anything else or
// a name that cannot be looked at.
std::optional<FileMark> MarkOf(Dir dir, const std::string& name);

// Which file a name leads to now (links not followed): within one run and
// mount, a rename carries it along.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t index = 0;
    bool operator==(const FileIdentity&) const = default;
};
std::optional<FileIdentity> IdentityOf(Dir dir, const std::string& name);

// Puts the folder's entries (the renames made in it) on the disk. 0 or the error.
int SyncFolder(Dir dir, const std::string& folder);

// Removes a file, not following a link. 0 or the error.
int RemoveEntry(Dir dir, const std::string& name);

// For a journal's reader: where its writer ran.
std::string HostName();
// The current boot of this machine, as the system names it; empty where it does not.
std::string BootId();

// The owner a journal may have: the user, or the folder's owner.
bool OwnedByUserOrFolderOwner(Dir dir, const std::string& folder, const std::string& name);

// A file opened without following a link and held under an exclusive lock
// that is let go when it closes, or when its process ends in any way. The
// lock is what tells a running writer from a killed one, never a process
// id (another machine on a share, another process namespace, a reused id).
class LockedFile {
public:
    enum class Outcome {
        Taken,    // open and locked; the name still leads to it
        Missing,  // no such file (opened without creating)
        Busy,     // another holds its lock
        NotOurs,  // a link, a folder, a device: nothing to open
        NoLocks,  // the file system takes no locks (an NFS share without its lock service)
        Failed,   // `error` says why
    };

    LockedFile() = default;
    ~LockedFile();
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    // Opens `name`, creating it when asked, and takes its lock without waiting.
    Outcome Take(Dir dir, const std::string& name, bool create, int& error);
    // Whether another holds the lock of `name`, which is left as it is;
    // Missing, NotOurs and Failed as for Take.
    static Outcome Test(Dir dir, const std::string& name, int& error);

    bool held() const;
    std::uintmax_t Size() const;
    // The whole content. 0 or the error.
    int ReadAll(std::string& content) const;
    // Replaces the content and puts it on the disk. 0 or the error.
    int Rewrite(const std::string& content);
    // Removes the name while the lock is still held, then closes.
    int RemoveAndClose(Dir dir, const std::string& name);
    void Close();

private:
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

}  // namespace maps::platform
