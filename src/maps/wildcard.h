// SPDX-License-Identifier: MIT
// The wildcard matcher's check of a pattern on its own. Internal to the core.
#pragma once

#include <string_view>

namespace maps {

// Throws MapError naming the pattern when it is not a valid pattern, as
// WildcardMatch would on any text.
void CheckPattern(std::string_view pattern);

}  // namespace maps
