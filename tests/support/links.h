// SPDX-License-Identifier: MIT
// Symbolic links for tests, where the system makes them: Windows needs a
// right for them that a user may lack, and Wine reports them made while
// making none.
#pragma once

#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace test_support {

// Whether the link now exists.
inline bool MakeSymlink(const std::filesystem::path& target, const std::filesystem::path& link)
{
    std::error_code error;
#ifdef _WIN32
    const DWORD folder = std::filesystem::is_directory(target, error) ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0;
    ::CreateSymbolicLinkW(link.c_str(), target.c_str(), folder | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
#else
    std::filesystem::create_symlink(target, link, error);
#endif
    return std::filesystem::is_symlink(std::filesystem::symlink_status(link, error));
}

}  // namespace test_support
