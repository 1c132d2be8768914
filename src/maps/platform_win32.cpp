// SPDX-License-Identifier: MIT
#include "maps/platform.h"
#include "maps/maps.h"
#include "maps/win32.h"
#include "maps/win32_dir.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace maps {

namespace win32 {

// Empty when Utf16FromUtf8 refuses the name. wchar_t is 16 bits on Windows, so the UTF-16 units
// are copied one for one, surrogate pairs included.
std::optional<std::wstring> WideName(const std::string& name)
{
    const std::optional<std::u16string> wide = Utf16FromUtf8(name);
    if (!wide)
        return std::nullopt;
    return std::wstring(wide->begin(), wide->end());
}

std::string Utf8Name(const std::wstring& name)
{
    return Utf8FromUtf16(std::u16string(name.begin(), name.end()));
}

// Folds the Win32 codes for one condition into one errno value. A code without a counterpart comes
// back negated, so 32 gives -32, which cannot collide with an errno and which ErrorText turns back
// into 32.
int ErrnoFrom(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        return EEXIST;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    default:
        return -static_cast<int>(error);
    }
}

bool NamesDevice(const std::wstring& name)
{
    // The system itself rewrites a reserved name to its device path.
    std::vector<wchar_t> full(MAX_PATH);
    // On success the length leaves out the terminating null; when the buffer is too small it is
    // the size needed, so a length of at least the buffer's size means a second try.
    DWORD length = ::GetFullPathNameW(name.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length >= full.size()) {
        full.resize(length + 1);
        length = ::GetFullPathNameW(name.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    }
    // A failed call gives length 0 and fails the first test; a path that outgrew the second buffer
    // fails the second. "NUL" as "\\.\NUL" passes.
    return length >= 4 && length < full.size() && std::wstring_view(full.data(), 4) == L"\\\\.\\";
}

}  // namespace win32

namespace platform {

namespace {

EntryType TypeOf(const WIN32_FIND_DATAW& entry)
{
    // dwReserved0 holds the reparse tag only when the reparse attribute is set, so the attribute
    // is tested first. Other reparse points go by the tests below.
    if ((entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && entry.dwReserved0 == IO_REPARSE_TAG_SYMLINK)
        return EntryType::Symlink;
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DEVICE)
        return EntryType::Other;
    // Folders end here too; ReadFolder passes the visitor isFolder separately.
    return EntryType::RegularFile;
}

}  // namespace

int ReadFolder(Dir dir, const std::string& folder, const FolderVisitor& visit)
{
    const win32::WidePath wideFolder = win32::WideNameIn(dir, folder);
    if (!wideFolder)
        return wideFolder.error;
    // Also keeps pattern.back() below from being called on an empty string.
    if (wideFolder.name.empty())
        return ENOENT;
    std::wstring pattern = wideFolder.name;
    // No backslash after a colon: "C:*" lists the current folder of drive C, while "C:\*" would
    // list its root.
    if (std::wstring_view(L"/\\:").find(pattern.back()) == std::wstring_view::npos)
        pattern += L'\\';
    pattern += L'*';

    WIN32_FIND_DATAW entry{};
    HANDLE found = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr,
                                      FIND_FIRST_EX_LARGE_FETCH);
    if (found == INVALID_HANDLE_VALUE) {
        // Saved at once, because GetFileAttributesW below may overwrite the thread's last error.
        const DWORD error = ::GetLastError();
        // A drive's root has no "." or "..", so an empty one matches nothing.
        const DWORD attributes = ::GetFileAttributesW(wideFolder.name.c_str());
        if (error == ERROR_FILE_NOT_FOUND && attributes != INVALID_FILE_ATTRIBUTES &&
            (attributes & FILE_ATTRIBUTE_DIRECTORY))
            return 0;
        return win32::ErrnoFrom(error);
    }
    const std::unique_ptr<void, BOOL (*)(HANDLE)> closer(found, ::FindClose);
    do {
        const std::wstring_view name(entry.cFileName);
        // In a do-while, continue still evaluates the condition, so FindNextFileW moves on to the
        // next entry.
        if (name == L"." || name == L"..")
            continue;
        visit(win32::Utf8Name(entry.cFileName), TypeOf(entry), (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
    } while (::FindNextFileW(found, &entry));
    // Read before closer runs FindClose, which could change it. Running out of entries is the
    // normal end; another code means the listing broke off after some entries were already
    // visited.
    const DWORD error = ::GetLastError();
    return error == ERROR_NO_MORE_FILES ? 0 : win32::ErrnoFrom(error);
}

int FileSize(Dir dir, const std::string& fileName, std::uintmax_t& size)
{
    const win32::WidePath wide = win32::WideNameIn(dir, fileName);
    if (!wide)
        return wide.error;
    // A device has no length; asking would open it.
    if (win32::NamesDevice(wide.name)) {
        size = 0;
        return 0;
    }
    // Access 0 asks for metadata only, and sharing everything leaves other users of the file
    // undisturbed. Without FILE_FLAG_OPEN_REPARSE_POINT the open follows links, as FileSize
    // promises; backup semantics let a folder be opened as well.
    const win32::Handle file(::CreateFileW(wide.name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                           nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    LARGE_INTEGER length{};
    if (!file.valid() || !::GetFileSizeEx(file.get(), &length))
        return win32::ErrnoFrom(::GetLastError());
    size = static_cast<std::uintmax_t>(length.QuadPart);
    return 0;
}

bool EntryExists(Dir dir, const std::string& name)
{
    const win32::WidePath wide = win32::WideNameIn(dir, name);
    // A name that is not valid UTF-8 can be no entry here; after another conversion error the name
    // counts as taken.
    if (!wide)
        return wide.error != EILSEQ;
    if (::GetFileAttributesW(wide.name.c_str()) != INVALID_FILE_ATTRIBUTES)
        return true;
    const DWORD error = ::GetLastError();
    // Only these two codes prove absence. With access denied, for example, the name counts as
    // taken.
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

unsigned long ProcessId()
{
    return ::GetCurrentProcessId();
}

// True when it cannot tell, so a false answer means that the process is gone.
bool ProcessRuns(unsigned long id)
{
    HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
    // ERROR_INVALID_PARAMETER: no process has that id; any other refusal
    // (another user's process) cannot tell.
    if (!process)
        return ::GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    // A process object outlives its process while a handle to it is open, so a successful
    // OpenProcess is not enough and the exit code is asked too.
    const bool runs = !::GetExitCodeProcess(process, &code) || code == STILL_ACTIVE;
    ::CloseHandle(process);
    return runs;
}

}  // namespace platform

// A name that is not valid UTF-8 gives an empty path.
std::filesystem::path PathOf(const std::string& name)
{
    const std::optional<std::wstring> wide = win32::WideName(name);
    return wide ? std::filesystem::path(*wide) : std::filesystem::path();
}

std::string NameOf(const std::filesystem::path& path)
{
    return win32::Utf8Name(path.native());
}

// Takes what ErrnoFrom returns: errno values go to strerror, negated Win32 codes to
// FormatMessageW.
std::string ErrorText(int error)
{
    if (error == EILSEQ)
        return "the name is not valid UTF-8";
    if (error >= 0)
        return std::strerror(error);
    wchar_t* text = nullptr;
    // The system allocates the buffer and stores its address in text, hence the cast and the
    // LocalFree. Inserts are ignored because no arguments are passed for them. On failure length
    // is 0, which leads to the numbered message below.
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(-error), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message(text ? text : L"", length);
    ::LocalFree(text);
    // Messages quote the reason in a sentence of their own.
    while (!message.empty() && std::wstring_view(L" \r\n.").find(message.back()) != std::wstring_view::npos)
        message.pop_back();
    if (message.empty())
        return "Windows error " + std::to_string(-error);
    return win32::Utf8Name(message);
}

// To be called right after the failed call, before another system call replaces the code.
int LastSystemError()
{
    return win32::ErrnoFrom(::GetLastError());
}

// Does nothing here and reports success whatever the name, so 0 is no sign that data reached the
// disk.
int SyncFileSystem(const std::string&)
{
    return 0;
}

// Bit 0 is drive A, so a mask of 12 gives "c:" and "d:". A failed call returns 0 and so an empty
// list.
std::vector<std::string> ListDrives()
{
    // A bit a letter, from the system's table: no drive is asked anything.
    const DWORD letters = ::GetLogicalDrives();
    std::vector<std::string> drives;
    for (int letter = 0; letter < 26; ++letter)
        if (letters & (DWORD{1} << letter))
            drives.push_back({static_cast<char>('a' + letter), ':'});
    return drives;
}

// The index in drives of the drive that path starts with, ignoring case: with "a:" and "c:"
// listed, "C:\maps" gives 1. Paths without a drive letter, such as network shares, give none.
std::optional<std::size_t> DriveOf(const std::vector<std::string>& drives, std::string_view path)
{
    if (path.size() < 2 || path[1] != ':')
        return std::nullopt;
    // Folds ASCII letters only, so the result does not depend on the locale.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < drives.size(); ++i)
        if (drives[i].size() == 2 && drives[i][1] == ':' && lower(drives[i][0]) == lower(path[0]))
            return i;
    return std::nullopt;
}

}  // namespace maps
