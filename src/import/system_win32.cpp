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

// Reads, opens, writes and removes files through the C runtime and Win32, and asks a volume for
// its free space. Names are turned into wide paths first, by maps::PathOf or, in OpenRegularFile,
// by maps::Utf16FromUtf8. The functions share no state; the one tie between them is that a
// descriptor from OpenRegularFile belongs to the caller, who gives it to CloseFile.
int ReadRegularFile(const std::string& name, bool followLinks, std::uintmax_t maxBytes, std::string& text)
{
    std::error_code error;
    const std::filesystem::path path = maps::PathOf(name);
    const auto status = followLinks ? std::filesystem::status(path, error) : std::filesystem::symlink_status(path, error);
    if (error)
        return ENOENT;
    // Only symlink_status reports a link as such, so this refuses links just when followLinks is
    // false.
    if (status.type() == std::filesystem::file_type::symlink)
        return ELOOP;
    if (status.type() != std::filesystem::file_type::regular)
        return ENODEV;
    // In text mode the C runtime would turn CR LF into LF and stop at a Ctrl-Z.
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
        // Exactly maxBytes still passes: with a cap of 65536 a full first buffer is kept, and one
        // more byte gives EFBIG.
        if (text.size() > maxBytes) {
            result = EFBIG;
            break;
        }
    }
    ::_close(fd);
    return result;
}

int OpenRegularFile(const std::string& name, bool followLinks)
{
    const auto wide = maps::Utf16FromUtf8(name);
    if (!wide)
        return -EINVAL;
    const std::wstring path(wide->begin(), wide->end());
    // A device name ("NUL", "COM1") opens the device, which reading acts on.
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return -ENOENT;
    // The attributes are the link's own, not its target's. Tested before the directory bit, so a
    // refused link to a folder gives ELOOP, not ENODEV.
    if (!followLinks && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return -ELOOP;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return -ENODEV;
    const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_ACCESS_DENIED ? -EACCES : -ENOENT;
    if (::GetFileType(handle) != FILE_TYPE_DISK) {
        ::CloseHandle(handle);
        return -ENODEV;
    }
    // On success the descriptor owns the handle, and _close closes both; on failure the handle is
    // still ours to close.
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(handle);
        return -EMFILE;
    }
    return fd;
}

// Standard input handed on as a pipe is Linux's way only.
int OpenCallersPipe(const std::string&)
{
    return -ENODEV;
}

void CloseFile(int descriptor)
{
    ::_close(descriptor);
}

// On Windows libarchive keeps the names of packs in UTF-16 and converts them
// to UTF-8 itself, whatever the locale.
Utf8NamesOnThisThread::Utf8NamesOnThisThread() = default;
Utf8NamesOnThisThread::~Utf8NamesOnThisThread() = default;

int WriteNewFile(const std::string& name, std::string_view bytes)
{
    const std::filesystem::path path = maps::PathOf(name);
    // With _O_EXCL an existing file fails here, so the removal below only concerns a file this
    // call created.
    const int fd = ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0)
        return errno;
    int error = 0;
    while (!bytes.empty() && error == 0) {
        // _write takes an unsigned count and returns an int, so a size_t goes in pieces: 2.5 MiB
        // as 1, 1 and 0.5.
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
    // The close comes first in the condition, so it runs after a failed write too, while the
    // earlier error is kept. It must precede _wunlink: Windows does not delete a file this
    // descriptor holds open.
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
    // An empty folder name means the current directory.
    const auto space = std::filesystem::space(folder.empty() ? std::filesystem::path(L".") : maps::PathOf(folder), error);
    if (error)
        return std::nullopt;
    return space.available;
}

}  // namespace importing::system
