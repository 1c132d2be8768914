// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace bench {

// A fresh folder under the system's temporary folder, removed with all it
// holds when the object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A new empty folder inside this one.
    std::filesystem::path MakeSubfolder(const std::string& name) const;

private:
    std::filesystem::path path_;
};

// Makes `folder` the current directory for the object's lifetime: the map
// code resolves bare file names against it.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const std::filesystem::path& folder);
    ~CurrentDirectory();
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    std::filesystem::path previous_;
};

// Writes dirty pages out, so the write-back of a freshly generated folder
// does not land in the middle of a measurement.
void FlushFileSystems();

// Writes dirty pages out and drops the page cache, dentries and inodes, as
// after a reboot. Needs root: returns why it could not, or nothing when done.
std::optional<std::string> DropCaches();

}  // namespace bench
