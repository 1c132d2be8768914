#include "maps/regular_file.h"

#include "maps/maps.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace maps {

void ThrowReadError(const std::string& fileName, const std::string& reason)
{
    throw MapError("Cannot read map \"" + fileName + "\": " + reason + ".");
}

RegularFile::RegularFile(const std::string& fileName) : fileName_(fileName)
{
    fd_ = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0)
        ThrowReadError(fileName, std::strerror(errno));
}

void RegularFile::CheckRegular()
{
    if (checked_)
        return;
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        ThrowReadError(fileName_, std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        ThrowReadError(fileName_, "it is not a regular file");
    size_ = static_cast<std::uintmax_t>(info.st_size);
    checked_ = true;
}

RegularFile::~RegularFile()
{
    ::close(fd_);
}

std::size_t RegularFile::Read(char* buffer, std::size_t size)
{
    // A map's header sits in its first chunk, so the type is checked only
    // when the reading goes on past it, or fails or ends at once: a device
    // still cannot feed us forever, and the common map costs no extra call.
    if (readBefore_)
        CheckRegular();
    readBefore_ = true;
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, size);
        if (got > 0)
            return static_cast<std::size_t>(got);
        if (got == 0) {
            CheckRegular();
            return 0;
        }
        if (errno != EINTR) {
            const int error = errno;
            CheckRegular();
            ThrowReadError(fileName_, std::strerror(error));
        }
    }
}

}  // namespace maps
