// SPDX-License-Identifier: MIT
// The mount table, read without asking any volume anything.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace maps {

struct MountPoint {
    std::string path;  // bytes as the kernel gives them, escapes decoded
    std::string type;  // the file system's type: "ext4", "fuse.sshfs"
};

// This process's mount points, in the kernel's table's order, each once with
// the type of its last mount, which covers the others, without the kernel's
// own pseudo file systems (proc, sysfs, cgroup and their like). From the
// table alone: no volume is asked anything, so one that does not answer
// holds nothing up. Empty on Windows and where the table cannot be read.
std::vector<MountPoint> ListMountPoints();

// The mount points that hold a user's files, for a list of drives: those of
// `mounts` outside the system's own folders /dev, /sys, /proc and /run
// (/dev/shm, /run/user/1000 and their like), with removable drives under
// /run/media kept.
std::vector<MountPoint> DriveMountPoints(const std::vector<MountPoint>& mounts);

// The mount point holding the absolute `path`: the longest that is the path
// itself or a folder above it. Empty when none does.
std::optional<std::size_t> MountPointOf(const std::vector<MountPoint>& mounts, std::string_view path);

}  // namespace maps
