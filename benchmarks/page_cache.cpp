// SPDX-License-Identifier: MIT
#include "page_cache.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace bench {

// Settles the disk and cache state before timed runs; a refused cache drop is returned as a
// reason, not thrown.
void FlushFileSystems()
{
    sync();
}

std::optional<std::string> DropCaches()
{
    // The kernel drops only clean pages, so dirty ones are written out first.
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
