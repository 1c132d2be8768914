// SPDX-License-Identifier: MIT
// The drives a user picks a folder's volume from. Part of the core's face,
// included by maps.h.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace maps {

// The drives, from the system's list alone: no drive is asked its size or
// label, so one that does not answer (a network drive gone away) holds
// nothing up. On Windows the drive letters of the logical drives, as "c:";
// elsewhere the mount points that hold a user's files (DriveMountPoints).
std::vector<std::string> ListDrives();

// The drive of `drives` that holds the absolute `path`, or none.
std::optional<std::size_t> DriveOf(const std::vector<std::string>& drives, std::string_view path);

}  // namespace maps
