// SPDX-License-Identifier: MIT
#include "maps/maps.h"
#include "maps/open_folder.h"

#include <utility>

namespace maps {

OpenFolder::OpenFolder(OpenFolder&& other) noexcept : handle_(std::exchange(other.handle_, kNone)) {}

OpenFolder& OpenFolder::operator=(OpenFolder&& other) noexcept
{
    // Without this test a self-move would close the very handle it is meant to keep.
    if (this != &other) {
        Close();
        handle_ = std::exchange(other.handle_, kNone);
    }
    return *this;
}

OpenFolder::~OpenFolder()
{
    Close();
}

const OpenFolder& detail::FolderHandle::Current()
{
    // Built once, at the first call, even when several threads arrive together.
    static const OpenFolder current = Owning(platform::kCurrentDir);
    return current;
}

}  // namespace maps
