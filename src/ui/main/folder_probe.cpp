// SPDX-License-Identifier: MIT
#include "main/folder_probe.h"

#include <array>
#include <string_view>

#include "maps/maps.h"

// Takes the stamps of a folder and of one map in it, an empty map name leaving a default stamp,
// and tells from a folder's mount type whether it needs polling.
FolderStamp ProbeFolder(const maps::OpenFolder& folder, const std::string& map)
{
    return {maps::StampOf(folder, {}), map.empty() ? maps::EntryStamp{} : maps::StampOf(folder, map)};
}

std::string MountTypeOf(const std::string& folder)
{
    const std::vector<maps::MountPoint> mounts = maps::ListMountPoints();
    const std::optional<std::size_t> mount = maps::MountPointOf(mounts, folder);
    return mount ? mounts[*mount].type : std::string();
}

bool NeedsPolling(const std::string& mountType)
{
    static constexpr std::array<std::string_view, 5> kNetwork{"nfs", "nfs4", "cifs", "smb3", "9p"};
    const std::string_view type = mountType;
    // "fuse.sshfs" matches by its prefix, while "fuseblk" does not. An empty type, from a folder
    // with no mount found, ends as false.
    if (type == "fuse" || type.starts_with("fuse."))
        return true;
    for (const std::string_view network : kNetwork)
        if (type == network)
            return true;
    return false;
}
