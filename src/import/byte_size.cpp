// SPDX-License-Identifier: MIT
#include "import/byte_size.h"

#include <array>

namespace importing {

std::string ByteSizeText(std::uintmax_t bytes)
{
    if (bytes < 1024)
        return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    // Whole numbers, not the C library's, whose decimal mark is the locale's.
    static constexpr std::array<const char*, 5> kUnits = {"KiB", "MiB", "GiB", "TiB", "PiB"};
    std::size_t unit = 0;
    std::uintmax_t size = 1024;
    while (unit + 1 < kUnits.size() && bytes / size >= 1024) {
        size *= 1024;
        ++unit;
    }
    return std::to_string(bytes / size) + "." + std::to_string(bytes % size * 10 / size) + " " + kUnits[unit];
}

}  // namespace importing
