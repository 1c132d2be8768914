// SPDX-License-Identifier: MIT
// Reading the kernel's mount table. Internal to the core.
#pragma once

#include "maps/maps.h"

#include <string_view>
#include <vector>

namespace maps {

// The mount points of a /proc/self/mountinfo text, as ListMountPoints gives
// them. Lines it cannot read are left out.
std::vector<MountPoint> ParseMountInfo(std::string_view text);

}  // namespace maps
