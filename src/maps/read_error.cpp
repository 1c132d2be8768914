// SPDX-License-Identifier: MIT
#include "maps/regular_file.h"

#include "maps/maps.h"

namespace maps {

// Always throws; file name and reason go into the sentence and also separately into the error.
void ThrowReadError(const std::string& fileName, const std::string& reason)
{
    throw MapError(MapFailure::ReadMap, "Cannot read map \"" + fileName + "\": " + reason + ".", fileName, reason);
}

}  // namespace maps
