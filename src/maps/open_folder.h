// SPDX-License-Identifier: MIT
// The handle an OpenFolder holds, as the platform layer takes it, and the
// current directory as a folder every call resolves afresh. Internal to the
// core.
#pragma once

#include "maps/maps.h"
#include "maps/platform.h"

namespace maps {

namespace detail {

struct FolderHandle {
    static platform::Dir Of(const OpenFolder& folder);
    // The folder of a handle the OpenFolder then owns and closes.
    static OpenFolder Owning(platform::Dir dir);
    // platform::kCurrentDir, which names whatever the current directory is
    // at each call and is never closed.
    static const OpenFolder& Current();
};

}  // namespace detail

inline platform::Dir DirOf(const OpenFolder& folder)
{
    return detail::FolderHandle::Of(folder);
}

// The current directory as the forms without a folder use it: not held,
// so each call meets the folder that is current at that moment.
inline const OpenFolder& CurrentDirectory()
{
    return detail::FolderHandle::Current();
}

}  // namespace maps
