// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "support/current_directory.h"
#include "support/scratch_folder.h"

// A scratch folder made the process's current directory for one window
// test, as the windows work in the current directory. When it goes, the
// previous current directory comes back and the folder is removed with
// everything in it. One that cannot be made is not valid, with a warning
// that says why.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool IsValid() const { return current_.has_value(); }
    // Bytes as on disk.
    const std::string& Path() const { return path_; }
    QString QPath() const;

private:
    std::optional<test_support::ScratchFolder> folder_;
    std::optional<test_support::CurrentDirectory> current_;
    std::string path_;
};
