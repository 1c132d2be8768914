// SPDX-License-Identifier: MIT
#include "scratch_folder.h"

#include <system_error>

namespace test_support {

// Removes the tree through the standard library; the error code turns failure into false.
bool RemoveTree(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    return !error;
}

}  // namespace test_support
