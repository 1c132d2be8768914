// SPDX-License-Identifier: MIT
#include "import/system.h"

#include "maps/maps.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <system_error>
#include <windows.h>

namespace importing::system {

int ReadRegularFile(const std::string& name, bool followLinks, std::uintmax_t maxBytes, std::string& text)
{
    std::error_code error;
    const std::filesystem::path path = maps::PathOf(name);
    const auto status = followLinks ? std::filesystem::status(path, error) : std::filesystem::symlink_status(path, error);
    if (error)
        return ENOENT;
    if (status.type() == std::filesystem::file_type::symlink)
        return ELOOP;
    if (status.type() != std::filesystem::file_type::regular)
        return ENODEV;
    const int fd = ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY);
    if (fd < 0)
        return errno;
    text.clear();
    char buffer[65536];
    int result = 0;
    for (;;) {
        const int got = ::_read(fd, buffer, sizeof buffer);
        if (got < 0) {
            result = errno;
            break;
        }
        if (got == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > maxBytes) {
            result = EFBIG;
            break;
        }
    }
    ::_close(fd);
    return result;
}

int WriteNewFile(const std::string& name, std::string_view bytes)
{
    const std::filesystem::path path = maps::PathOf(name);
    const int fd = ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0)
        return errno;
    int error = 0;
    while (!bytes.empty() && error == 0) {
        const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), 1 << 20));
        const int put = ::_write(fd, bytes.data(), chunk);
        if (put < 0)
            error = errno;
        else
            bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    // Windows has no syncfs: each file goes to the disk on its own.
    if (error == 0 && ::_commit(fd) != 0)
        error = errno;
    if (::_close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        ::_wunlink(path.c_str());
    return error;
}

int RemoveFile(const std::string& name)
{
    return ::_wunlink(maps::PathOf(name).c_str()) == 0 ? 0 : errno;
}

std::optional<std::uintmax_t> FreeBytes(const std::string& folder)
{
    std::error_code error;
    const auto space = std::filesystem::space(folder.empty() ? std::filesystem::path(L".") : maps::PathOf(folder), error);
    if (error)
        return std::nullopt;
    return space.available;
}

}  // namespace importing::system
