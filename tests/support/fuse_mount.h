// SPDX-License-Identifier: MIT
// A real FUSE file system mounted by the test itself inside a temporary
// folder and unmounted when it goes out of scope, also when the test fails.
// Where it cannot be mounted (no usable /dev/fuse, a tool or a loop device
// missing), SkipReason() says why and the test skips.
#pragma once

#include "scratch_folder.h"

#include <filesystem>
#include <string>

namespace test_support {

enum class FuseKind {
    Bindfs,  // a bridge over ext4 that refuses RENAME_NOREPLACE but has hard links
    Fat,     // a FAT16 image through fusefat: no hard links, ignores case
    Exfat,   // an exFAT image on a loop device through exfat-fuse
    Ntfs,    // an NTFS image through ntfs-3g: hard links, no RENAME_NOREPLACE
};

const char* FuseKindName(FuseKind kind);

// Empty when this process may mount FUSE file systems, else why not.
std::string FuseUnusableReason();
// Whether the folder is the root of a mount other than its parent's.
bool IsMountPoint(const std::filesystem::path& folder);

class FuseMount {
public:
    // Bindfs shows `bindfsSource` where given, else a new empty folder.
    explicit FuseMount(FuseKind kind, const std::filesystem::path& bindfsSource = {});
    ~FuseMount();
    FuseMount(const FuseMount&) = delete;
    FuseMount& operator=(const FuseMount&) = delete;

    // Empty when mounted.
    const std::string& SkipReason() const { return skipReason_; }

    // The mounted folder.
    const std::filesystem::path& path() const { return mountPoint_; }
    // Bindfs's: the folder it shows, where changes made pass no notification
    // up through the mount.
    const std::filesystem::path& source() const { return source_; }

private:
    void Mount(FuseKind kind);

    ScratchFolder folder_;
    std::filesystem::path mountPoint_;
    std::filesystem::path source_;
    std::string loopDevice_;
    bool mounted_ = false;
    std::string skipReason_;
};

}  // namespace test_support
