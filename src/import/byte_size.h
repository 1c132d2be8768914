// SPDX-License-Identifier: MIT
// Sizes in messages. Internal to the import library.
#pragma once

#include <cstdint>
#include <string>

namespace importing {

// "512 bytes", "100.0 KiB", "9.0 MiB", "7.0 GiB": binary units, one decimal.
std::string ByteSizeText(std::uintmax_t bytes);

}  // namespace importing
