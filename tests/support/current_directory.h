// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

namespace test_support {

// Makes `folder` the process's current directory for the object's lifetime:
// the core and the windows resolve bare file names against it. The one it
// replaces comes back also when a test has left it deeper than any path can
// spell, or moved it. Throws when `folder` cannot be entered.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const std::filesystem::path& folder);
    ~CurrentDirectory();
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    int previousFolder_ = -1;               // POSIX: held open
    std::filesystem::path previousPath_;    // Windows
};

}  // namespace test_support
