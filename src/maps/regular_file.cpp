#include "maps/regular_file.h"

#include "maps/maps.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace maps {

RegularFile::RegularFile(const std::string& fileName) : fileName_(fileName)
{
    fd_ = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0)
        ThrowReadError(fileName, std::strerror(errno));
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        const int error = errno;
        ::close(fd_);
        ThrowReadError(fileName, std::strerror(error));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd_);
        ThrowReadError(fileName, "it is not a regular file");
    }
    size_ = static_cast<std::uintmax_t>(info.st_size);
}

RegularFile::~RegularFile()
{
    ::close(fd_);
}

std::size_t RegularFile::Read(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            ThrowReadError(fileName_, std::strerror(errno));
    }
}

}  // namespace maps
