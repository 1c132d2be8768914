// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace bench {

// Writes dirty pages out, so the write-back of a freshly generated folder
// does not land in the middle of a measurement.
void FlushFileSystems();

// Writes dirty pages out and drops the page cache, dentries and inodes, as
// after a reboot. Needs root: returns why it could not, or nothing when done.
std::optional<std::string> DropCaches();

}  // namespace bench
