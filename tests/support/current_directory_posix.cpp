// SPDX-License-Identifier: MIT
#include "current_directory.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace test_support {

// Holds the old current directory as an open descriptor and returns through it with fchdir, so its
// path is never needed again.
CurrentDirectory::CurrentDirectory(const std::filesystem::path& folder)
    : previousFolder_(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC))
{
    if (previousFolder_ < 0)
        throw std::system_error(errno, std::generic_category(), "cannot hold the current directory");
    if (::chdir(folder.c_str()) != 0) {
        // close() may change errno, so it is saved first. The destructor does not run after a
        // throwing constructor, hence the close here.
        const int error = errno;
        ::close(previousFolder_);
        throw std::system_error(error, std::generic_category(), "cannot enter " + folder.string());
    }
}

CurrentDirectory::~CurrentDirectory()
{
    if (::fchdir(previousFolder_) != 0)
        std::fprintf(stderr, "cannot return to the folder the test started in\n");
    ::close(previousFolder_);
}

}  // namespace test_support
