// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string>

// Removes the folder and everything below it, however deep: each entry is
// reached from its own folder, so no path has to fit in PATH_MAX. False when
// anything is left.
bool RemoveTree(const std::string& path);

// A fresh folder under the temporary folder, made the process's current
// directory for one test. When it goes, the previous current directory comes
// back and the folder is removed with everything in it, names that are not
// UTF-8 included (Qt cannot name those, so cannot remove them).
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool IsValid() const { return !path_.empty(); }
    // Bytes as on disk.
    const std::string& Path() const { return path_; }
    QString QPath() const;

private:
    std::string path_;
#ifdef _WIN32
    std::string previous_;
#else
    int previous_ = -1;
#endif
};
