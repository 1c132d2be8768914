// SPDX-License-Identifier: MIT
#include "cli/system.h"

#include "maps/maps.h"

#include <cerrno>
#include <fcntl.h>

#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace cli {

#ifdef _WIN32

namespace {

// Empty for bytes no Windows name gives; the call then fails on the empty name.
std::wstring Wide(const std::string& name)
{
    const auto wide = maps::Utf16FromUtf8(name);
    return wide ? std::wstring(wide->begin(), wide->end()) : std::wstring();
}

}  // namespace

// Covers only what the stream has already handed to the system, so the caller must flush it first.
bool SyncToDisk(std::FILE* file)
{
    return ::_commit(::_fileno(file)) == 0;
}

std::filesystem::path PathOf(const std::string& name)
{
    return Wide(name);
}

std::FILE* OpenFile(const std::string& name, const char* mode)
{
    return ::_wfopen(Wide(name).c_str(), std::wstring(mode, mode + std::char_traits<char>::length(mode)).c_str());
}

std::FILE* CreateNewFile(const std::string& name)
{
    // _O_EXCL makes the call fail when the name exists, and _O_BINARY keeps line ends from being
    // rewritten.
    const int fd = ::_wopen(Wide(name).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0)
        return nullptr;
    std::FILE* file = ::_fdopen(fd, "wb");
    // Until _fdopen succeeds the descriptor is still this function's to close; afterwards closing
    // the stream closes it.
    if (!file)
        ::_close(fd);
    return file;
}

std::error_code RenameReplacing(const std::string& from, const std::string& to)
{
    // Write-through makes the call return only once the move has reached the disk.
    if (::MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    return {static_cast<int>(::GetLastError()), std::system_category()};
}

#else

// As on Windows, fsync does not see bytes still in the stream's buffer; they must be flushed
// before.
bool SyncToDisk(std::FILE* file)
{
    return ::fsync(::fileno(file)) == 0;
}

std::filesystem::path PathOf(const std::string& name)
{
    return name;
}

std::FILE* OpenFile(const std::string& name, const char* mode)
{
    return std::fopen(name.c_str(), mode);
}

std::FILE* CreateNewFile(const std::string& name)
{
    // "x": created here, never an existing file.
    return std::fopen(name.c_str(), "wbx");
}

std::error_code RenameReplacing(const std::string& from, const std::string& to)
{
    std::error_code error;
    // The overload with an error code reports a failure to the caller instead of throwing.
    std::filesystem::rename(from, to, error);
    return error;
}

#endif

}  // namespace cli
