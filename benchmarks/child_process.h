// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

struct ChildRun {
    double seconds = 0;      // from the spawn to the end
    double peakBytes = 0;    // the child's peak resident memory
};

// Runs `program` with `arguments` in `folder`, its output thrown away as a
// pipe to a reader that keeps up would. Throws unless it ends with status 0.
// The peak memory is taken through `peakMemory` (peak_memory.c), a small
// process that starts the program and reports it.
ChildRun RunChild(const std::string& peakMemory, const std::string& program,
                  const std::vector<std::string>& arguments, const std::filesystem::path& folder);

}  // namespace bench
