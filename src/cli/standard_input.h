// SPDX-License-Identifier: MIT
// Standard input as a source of import, which opens its sources by name.
#pragma once

#include <atomic>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "cli/command.h"
#include "maps/temporary_files.h"

namespace cli {

// What "-" is to the import, chosen by what standard input is and what its
// first bytes say the pack is:
// - a regular file read from its start (import - < pack.zip) is opened anew
//   by its name (/dev/fd/0), so any pack format can seek in it;
// - a pack whose format needs to seek (zip, 7z, rar) coming through a pipe
//   is copied, at most importing::kMaxImportBytes of it, into a temporary
//   file of the system's temporary folder (outside the maps folder, never
//   named like a map), removed again however the import ends, and by the
//   next copy when a kill ended it (maps::TemporaryFiles);
// - anything else (tar, plain or compressed) is handed on through a pipe of
//   its own as it comes, and so is held nowhere.
// Refused when standard input is a terminal. On Windows standard input is
// always copied.
class StandardInputSource {
public:
    // Throws NothingDone naming "-" and the reason.
    explicit StandardInputSource(Context& context);
    ~StandardInputSource();
    StandardInputSource(const StandardInputSource&) = delete;
    StandardInputSource& operator=(const StandardInputSource&) = delete;

    // The name the import is given.
    const std::string& Name() const { return name_; }
    // Whether that name is a pipe of this program's own, fed as it reads.
    bool Piped() const { return readEnd_ >= 0; }

    // A text of the import's with that name shown as "-".
    std::string Shown(std::string text) const;

    // Throws NothingDone when standard input could not be read to its end
    // while it was handed on: the reason an import that failed meanwhile
    // failed.
    void ThrowReadError() const;

private:
    void Copy(std::FILE* in, const std::string& head);
    void Feed(std::FILE* in, std::string head);

    std::string name_;
    // The copy's run, which outlives the copy.
    std::optional<maps::TemporaryFiles> copies_;
    bool copy_ = false;
    int readEnd_ = -1;
    std::thread feeder_;
    std::atomic<bool> stop_{false};
    std::atomic<int> readError_{0};
};

}  // namespace cli
