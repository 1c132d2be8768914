// SPDX-License-Identifier: MIT
#include "scratch_folder.h"

#include <stdexcept>
#include <string>
#include <system_error>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace bench {

ScratchFolder::ScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quellmir-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    }
    path_ = pattern;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ScratchFolder::MakeSubfolder(const std::string& name) const
{
    std::filesystem::path folder = path_ / name;
    // Names must differ: an existing folder is no error here, and a repeated name returns it with
    // its contents.
    std::filesystem::create_directory(folder);
    return folder;
}

CurrentDirectory::CurrentDirectory(const std::filesystem::path& folder)
    : previous_(std::filesystem::current_path())
{
    // previous_ is already saved by now. The current directory belongs to the whole process, so
    // nested objects must end in reverse order.
    std::filesystem::current_path(folder);
}

CurrentDirectory::~CurrentDirectory()
{
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
}

void FlushFileSystems()
{
    sync();
}

std::optional<std::string> DropCaches()
{
    // The kernel drops only clean pages, so dirty ones have to be written out first.
    sync();
    const char* control = "/proc/sys/vm/drop_caches";
    const int fd = open(control, O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::string(control) + ": " + std::strerror(errno);
    }
    const bool written = write(fd, "3", 1) == 1;
    // Saved before close, which may overwrite errno.
    const int error = errno;
    close(fd);
    if (!written) {
        return std::string(control) + ": " + std::strerror(error);
    }
    return std::nullopt;
}

}  // namespace bench
