// SPDX-License-Identifier: MIT
// The folder calls of the live list, in one place, so that they can be
// routed through whatever keeps a folder that stops answering from holding
// up the program.
#pragma once

#include <string>

#include "maps/maps.h"

// The folder's own stamp (entries added, removed or renamed) and the
// selected map's (rewritten in place, which leaves the folder's time).
struct FolderStamp {
    maps::EntryStamp folder;
    maps::EntryStamp map;
    bool operator==(const FolderStamp&) const = default;
};

// May block as long as the folder's file system does: never on the
// window's thread. `map` is a bare name in `folder`, or empty.
FolderStamp ProbeFolder(const maps::OpenFolder& folder, const std::string& map);

// The type of the file system the folder is on, as the mount table gives it
// ("ext4", "fuse.bindfs", "nfs4"); empty when unknown.
std::string MountTypeOf(const std::string& folder);

// Whether the system's change notification misses changes that other
// machines or a FUSE daemon's own store make there.
bool NeedsPolling(const std::string& mountType);
