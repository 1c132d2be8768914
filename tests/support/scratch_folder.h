// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace test_support {

// A fresh folder under the system's temporary folder, removed with all it
// holds when the object goes, also what a test left without rights, deeper
// than any path can spell, or named in bytes that are not UTF-8. Throws
// when the folder cannot be made.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes `content` byte for byte as the file of that UTF-8 name, its
    // folders made as needed; returns the file's full name.
    std::string Write(const std::string& name, const std::string& content) const;
    // A new empty folder inside this one.
    std::filesystem::path MakeSubfolder(const std::string& name) const;

private:
    std::filesystem::path path_;
};

// Removes the folder and everything below it; false when anything is left.
bool RemoveTree(const std::filesystem::path& folder);

}  // namespace test_support
