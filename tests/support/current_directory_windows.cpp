// SPDX-License-Identifier: MIT
#include "current_directory.h"

#include <system_error>

namespace test_support {

// Remembers the old directory by path; the destructor uses the overload that does not throw, since
// an exception there would end the program.
CurrentDirectory::CurrentDirectory(const std::filesystem::path& folder)
    : previousPath_(std::filesystem::current_path())
{
    std::filesystem::current_path(folder);
}

CurrentDirectory::~CurrentDirectory()
{
    std::error_code ignored;
    std::filesystem::current_path(previousPath_, ignored);
}

}  // namespace test_support
