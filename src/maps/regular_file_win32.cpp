// SPDX-License-Identifier: MIT
#include "maps/regular_file.h"

#include "maps/maps.h"
#include "maps/platform.h"
#include "maps/win32.h"
#include "maps/win32_dir.h"

#include <algorithm>
#include <cerrno>
#include <utility>

namespace maps {

// Opens a map on Windows and hands out its bytes. Both constructors build one wide path, either
// from a directory and a name or from a folder's prefix and an entry's bare name, and pass it to
// Open, which refuses what is not a disk file and records the size. Failures are thrown with the
// file's name, so a finished object holds an open handle, which Read uses and the destructor
// closes.
RegularFile::RegularFile(platform::Dir dir, const std::string& fileName, CacheProbe*) : fileName_(fileName)
{
    const win32::WidePath wide = win32::WideNameIn(dir, fileName);
    if (!wide)
        ThrowReadError(fileName, platform::ErrorText(wide.error));
    Open(wide.name);
}

void RegularFile::Open(const std::wstring& wide)
{
    const std::string& fileName = fileName_;
    // Checked on the name alone, so that a device is refused before CreateFileW could open it.
    if (win32::NamesDevice(wide))
        ThrowReadError(fileName, "it is not a regular file");
    // Sharing everything, so that a game that has the map open, even for
    // writing, is not blocked by our reading.
    HANDLE file = ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // Saved at once, because the attribute look-up below may overwrite the thread's last
        // error.
        const DWORD error = ::GetLastError();
        // A folder cannot be opened this way at all.
        const DWORD attributes = ::GetFileAttributesW(wide.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            ThrowReadError(fileName, "it is not a regular file");
        ThrowReadError(fileName, platform::ErrorText(win32::ErrnoFrom(error)));
    }
    // The constructor is still running, so a throw below skips the destructor: each failing path
    // has to close the handle itself.
    handle_ = file;
    LARGE_INTEGER size{};
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        ::CloseHandle(file);
        ThrowReadError(fileName, "it is not a regular file");
    }
    if (!::GetFileSizeEx(file, &size)) {
        const DWORD error = ::GetLastError();
        ::CloseHandle(file);
        ThrowReadError(fileName, platform::ErrorText(win32::ErrnoFrom(error)));
    }
    size_ = static_cast<std::uintmax_t>(size.QuadPart);
}

// Windows has no kernel file systems to keep a search from, and its reads
// check the type after opening, which lets no waiting writer go on.
FolderCheck::FolderCheck(platform::Dir dir, const std::string& folder) : dir_(dir)
{
    // The prefix stays empty and the error 0, so entries are opened by their bare names against
    // the current directory.
    if (dir == platform::kCurrentDir && folder.empty())
        return;
    win32::WidePath path = win32::WideNameIn(dir, folder);
    prefix_ = win32::FolderPrefix(std::move(path.name));
    prefixError_ = path.error;
}

FolderCheck::~FolderCheck() = default;

// The entry's listed type is not consulted here; Open decides from the file itself.
RegularFile::RegularFile(const MapEntry& entry, const FolderCheck& folder, CacheProbe*) : fileName_(entry.fileName)
{
    if (folder.PrefixError() != 0)
        ThrowReadError(fileName_, platform::ErrorText(folder.PrefixError()));
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
    // name.
    const std::size_t cut = entry.fileName.find_last_of(platform::kPathSeparators) + 1;
    const std::optional<std::wstring> name = win32::WideName(entry.fileName.substr(cut));
    if (!name)
        ThrowReadError(fileName_, platform::ErrorText(EILSEQ));
    Open(folder.Prefix() + *name);
}

RegularFile::~RegularFile()
{
    ::CloseHandle(handle_);
}

std::size_t RegularFile::Read(char* buffer, std::size_t size)
{
    DWORD got = 0;
    // ReadFile takes a 32-bit count, so a larger request is cut to 1 GiB; a caller has to go on
    // reading until it gets 0.
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (::ReadFile(handle_, buffer, wanted, &got, nullptr))
        return got;
    const DWORD error = ::GetLastError();
    if (error == ERROR_HANDLE_EOF)
        return 0;
    ThrowReadError(fileName_, platform::ErrorText(win32::ErrnoFrom(error)));
}

}  // namespace maps
