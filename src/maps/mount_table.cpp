// SPDX-License-Identifier: MIT
#include "maps/maps.h"
#include "maps/mount_table.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <sstream>

namespace maps {

namespace {

// File systems the kernel makes up for itself: none holds maps, and a list
// of volumes that showed them would bury the user's disks among them.
constexpr std::array<std::string_view, 21> kPseudoFileSystems{
    "proc",   "sysfs",     "devtmpfs", "devpts",    "cgroup",     "cgroup2",  "securityfs",
    "debugfs", "tracefs",  "pstore",   "bpf",       "mqueue",     "hugetlbfs", "configfs",
    "fusectl", "binfmt_misc", "autofs", "nsfs",     "efivarfs",   "rpc_pipefs", "selinuxfs"};

bool IsOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}

// The kernel writes a space, tab, line feed or backslash of a path as a
// backslash and three octal digits.
std::string Unescaped(std::string_view field)
{
    std::string text;
    text.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && IsOctalDigit(field[i + 1]) && IsOctalDigit(field[i + 2])
            && IsOctalDigit(field[i + 3])) {
            text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (start < line.size()) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        if (end > start)
            fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

// Whether `prefix` is `path` or a folder above it.
bool HoldsPath(std::string_view prefix, std::string_view path)
{
    if (!path.starts_with(prefix))
        return false;
    return path.size() == prefix.size() || prefix.ends_with('/') || path[prefix.size()] == '/';
}

// Folders whose mounts are the system's own, and those below them that are
// the user's again.
constexpr std::array<std::string_view, 4> kSystemFolders{"/dev", "/sys", "/proc", "/run"};
constexpr std::array<std::string_view, 1> kUserFoldersInSystemFolders{"/run/media"};

}  // namespace

std::vector<MountPoint> DriveMountPoints(const std::vector<MountPoint>& mounts)
{
    const auto below = [](const MountPoint& mount) {
        return [&mount](std::string_view folder) { return HoldsPath(folder, mount.path); };
    };
    std::vector<MountPoint> drives;
    for (const MountPoint& mount : mounts)
        if (std::none_of(kSystemFolders.begin(), kSystemFolders.end(), below(mount))
            || std::any_of(kUserFoldersInSystemFolders.begin(), kUserFoldersInSystemFolders.end(), below(mount)))
            drives.push_back(mount);
    return drives;
}

std::vector<MountPoint> ParseMountInfo(std::string_view text)
{
    std::vector<MountPoint> mounts;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::vector<std::string_view> fields = Fields(text.substr(start, end - start));
        start = end + 1;
        // id, parent, device, root, mount point, options, optional fields, "-", type, source, options.
        const auto separator = std::find(fields.begin() + std::min<std::ptrdiff_t>(6, fields.size()), fields.end(), "-");
        if (fields.size() < 6 || separator == fields.end() || std::next(separator) == fields.end())
            continue;
        const std::string_view type = *std::next(separator);
        if (std::find(kPseudoFileSystems.begin(), kPseudoFileSystems.end(), type) != kPseudoFileSystems.end())
            continue;
        MountPoint mount{Unescaped(fields[4]), std::string(type)};
        // A folder mounted over twice is one place to the user, where the
        // later mount covers the earlier.
        const auto same =
            std::find_if(mounts.begin(), mounts.end(), [&](const MountPoint& m) { return m.path == mount.path; });
        if (same == mounts.end())
            mounts.push_back(std::move(mount));
        else
            same->type = std::move(mount.type);
    }
    return mounts;
}

std::optional<std::size_t> MountPointOf(const std::vector<MountPoint>& mounts, std::string_view path)
{
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < mounts.size(); ++i)
        if (HoldsPath(mounts[i].path, path) && (!best || mounts[i].path.size() > mounts[*best].path.size()))
            best = i;
    return best;
}

std::vector<MountPoint> ListMountPoints()
{
#ifdef _WIN32
    return {};
#else
    // Reading the kernel's table asks no volume anything: a mount that does
    // not answer cannot hold this up.
    std::ifstream table("/proc/self/mountinfo");
    std::ostringstream text;
    text << table.rdbuf();
    return ParseMountInfo(text.str());
#endif
}

#ifndef _WIN32
std::vector<std::string> ListDrives()
{
    std::vector<std::string> drives;
    for (MountPoint& mount : DriveMountPoints(ListMountPoints()))
        drives.push_back(std::move(mount.path));
    return drives;
}

std::optional<std::size_t> DriveOf(const std::vector<std::string>& drives, std::string_view path)
{
    std::vector<MountPoint> mounts;
    for (const std::string& drive : drives)
        mounts.push_back({drive, {}});
    return MountPointOf(mounts, path);
}
#endif

}  // namespace maps
