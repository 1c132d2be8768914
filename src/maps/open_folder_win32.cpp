// SPDX-License-Identifier: MIT
#include "maps/maps.h"
#include "maps/open_folder.h"
#include "maps/platform.h"
#include "maps/win32.h"
#include "maps/win32_dir.h"
#include "maps/window_thread.h"

// After windows.h, which it needs.
#include <winioctl.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace maps {

namespace {

// Expects an errno value, so callers pass Windows errors through win32::ErrnoFrom first.
[[noreturn]] void ThrowFolderError(const std::string& shownPath, int error)
{
    const std::string reason = platform::ErrorText(error);
    throw MapError(MapFailure::ListFolder, "Cannot list the maps of the folder \"" + shownPath + "\": " + reason + ".",
                   shownPath, reason);
}

// An open handle asks no other program to refrain from reading, writing, renaming or deleting the
// entry.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A handle that reads the attributes alone, as O_PATH opens nothing: a folder
// that may be passed through but not listed is still held.
OpenFolder OpenDirectory(const win32::WidePath& path, const std::string& shownPath)
{
    if (!path)
        ThrowFolderError(shownPath, path.error);
    // Tested before the open, so that a device name is refused without touching the device.
    if (win32::NamesDevice(path.name))
        ThrowFolderError(shownPath, ENOTDIR);
    // CreateFileW opens a folder only with FILE_FLAG_BACKUP_SEMANTICS. Links are followed here,
    // unlike in OpenEntry, so a link to a folder yields the folder it leads to.
    const HANDLE handle = ::CreateFileW(path.name.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        ThrowFolderError(shownPath, win32::ErrnoFrom(::GetLastError()));
    // Owned before the checks below, so that the handle is closed when one of them throws.
    OpenFolder folder = detail::FolderHandle::Owning(handle);
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle, &info))
        ThrowFolderError(shownPath, win32::ErrnoFrom(::GetLastError()));
    // The open above succeeds for a plain file too, so only the attributes tell a folder apart.
    if (!(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        ThrowFolderError(shownPath, ENOTDIR);
    return folder;
}

// Ticks of 100 ns since 1601, as nanoseconds since 1970.
std::int64_t NanosecondsOf(std::int64_t ticks)
{
    constexpr std::int64_t kTicksTo1970 = 116444736000000000;
    // 116444736010000000 ticks are 10000000 past the start of 1970, which gives 1000000000 ns, one
    // second.
    return (ticks - kTicksTo1970) * 100;
}

std::int64_t TicksOf(const FILETIME& time)
{
    // The high half is widened before the shift, which would not fit in 32 bits: high 1 and low 0
    // give 4294967296 ticks.
    return static_cast<std::int64_t>((std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime);
}

EntryStamp StampOfHandle(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle, &info))
        return {};
    EntryStamp stamp;
    // Set only once the information was read; a failed read returns the same default stamp that
    // StampOf gives for an entry it cannot open.
    stamp.present = true;
    stamp.modifiedNs = NanosecondsOf(TicksOf(info.ftLastWriteTime));
    // The change of the entry itself (a rename, its attributes), where the
    // file system keeps one.
    FILE_BASIC_INFO basic{};
    // When this query fails, the write time stands in, so changedNs still follows writes to the
    // content.
    stamp.changedNs = ::GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic)
                          ? NanosecondsOf(basic.ChangeTime.QuadPart)
                          : stamp.modifiedNs;
    // A file of 5368709120 bytes arrives as high 1 and low 1073741824.
    stamp.size = (std::uintmax_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    stamp.inode = (std::uintmax_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    return stamp;
}

// The entry itself, a link or a folder as much as a file; a device is never opened.
HANDLE OpenEntry(const win32::WidePath& path)
{
    if (!path || path.name.empty() || win32::NamesDevice(path.name))
        return INVALID_HANDLE_VALUE;
    // FILE_FLAG_OPEN_REPARSE_POINT stops at the link itself. Without it LinkTarget would see the
    // target's attributes and find no link, and StampOf would stamp the target.
    return ::CreateFileW(path.name.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

// The parts of a reparse point's data that name where a link leads, as the
// system's headers for drivers lay them out.
struct LinkReparseData {
    // The order and widths must match the system's layout, since the bytes are copied straight in.
    // The fields take 16 bytes without padding; offsets and lengths count bytes, the offsets from
    // where the names begin.
    ULONG tag;
    USHORT dataLength;
    USHORT reserved;
    USHORT substituteOffset;
    USHORT substituteLength;
    USHORT printOffset;
    USHORT printLength;
};

}  // namespace

std::string CurrentFolderPath()
{
    std::vector<wchar_t> path(MAX_PATH + 1);
    for (;;) {
        const DWORD length = ::GetCurrentDirectoryW(static_cast<DWORD>(path.size()), path.data());
        if (length == 0)
            return ".";
        // On success the length leaves out the terminator; when the buffer is too small it is the
        // size needed, terminator included. A path of 300 characters first returns 301, then 300
        // with the larger buffer. The loop also covers a directory that changes to a longer one
        // between the calls.
        if (length < path.size())
            return win32::Utf8Name(std::wstring(path.data(), length));
        path.resize(length);
    }
}

bool EnterFolder(const std::string& path)
{
    detail::ExpectOffWindowThread();
    const std::optional<std::wstring> wide = win32::WideName(path);
    // A path that has no wide form counts as a folder that cannot be entered.
    return wide && ::SetCurrentDirectoryW(wide->c_str());
}

std::optional<std::string> LinkTarget(const OpenFolder& folder, const std::string& name)
{
    detail::ExpectOffWindowThread();
    const win32::Handle entry(OpenEntry(win32::WideNameIn(DirOf(folder), name)));
    BY_HANDLE_FILE_INFORMATION info{};
    // Plain files and folders lack the reparse attribute and end here, as does a missing entry.
    if (!entry.valid() || !::GetFileInformationByHandle(entry.get(), &info) ||
        !(info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return std::nullopt;
    std::vector<unsigned char> data(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
    DWORD got = 0;
    // The buffer has the largest size reparse data can take, so one call is enough. Fewer bytes
    // than the fixed fields would leave the copy below reading data that was never filled in.
    if (!::DeviceIoControl(entry.get(), FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(),
                           static_cast<DWORD>(data.size()), &got, nullptr) ||
        got < sizeof(LinkReparseData))
        return std::nullopt;
    LinkReparseData link{};
    std::memcpy(&link, data.data(), sizeof link);
    // A symbolic link has a word of flags before its names; a junction has none.
    std::size_t names = sizeof link;
    // Names start at byte 20 for a symbolic link and at byte 16 for a junction. Other tags mark
    // reparse points of a different layout, so their data is not read as a link.
    if (link.tag == IO_REPARSE_TAG_SYMLINK)
        names += sizeof(ULONG);
    else if (link.tag != IO_REPARSE_TAG_MOUNT_POINT)
        return std::nullopt;
    const auto text = [&](USHORT offset, USHORT length) -> std::optional<std::wstring> {
        // The offsets come from the data, so they are checked against the bytes received: names at
        // 20, offset 8 and length 12 need at least 40.
        if (names + offset + length > got)
            return std::nullopt;
        // The length is in bytes: 12 bytes make 6 characters.
        std::wstring name(length / sizeof(wchar_t), L'\0');
        std::memcpy(name.data(), data.data() + names + offset, length);
        return name;
    };
    // The name as the link was made with it; the system's own form only where it keeps none.
    std::optional<std::wstring> target = text(link.printOffset, link.printLength);
    if (!target || target->empty()) {
        target = text(link.substituteOffset, link.substituteLength);
        if (target && target->starts_with(L"\\??\\"))
            target->erase(0, 4);
    }
    if (!target)
        return std::nullopt;
    return win32::Utf8Name(*target);
}

EntryStamp StampOf(const OpenFolder& folder, const std::string& name)
{
    detail::ExpectOffWindowThread();
    const platform::Dir dir = DirOf(folder);
    // An empty name means the folder itself. A held folder is asked through its own handle, so no
    // path is looked up again; the current directory has no handle here and is opened as "."
    // below.
    if (name.empty() && dir != platform::kCurrentDir)
        return StampOfHandle(dir);
    const win32::Handle entry(OpenEntry(win32::WideNameIn(dir, name.empty() ? std::string(".") : name)));
    return entry.valid() ? StampOfHandle(entry.get()) : EntryStamp{};
}

EntryStamp StampOf(const std::string& path)
{
    // Passed on, an empty path would give the stamp of the current directory.
    return path.empty() ? EntryStamp{} : StampOf(CurrentDirectory(), path);
}

OpenFolder OpenFolder::Current(const std::string& shownPath)
{
    detail::ExpectOffWindowThread();
    // "." is resolved once, here; the handle keeps to that folder when the current directory
    // changes later.
    return OpenDirectory({L".", 0}, shownPath);
}

OpenFolder OpenFolder::Open(const std::string& relativePath, const std::string& shownPath) const
{
    detail::ExpectOffWindowThread();
    return OpenDirectory(win32::WideNameIn(DirOf(*this), relativePath), shownPath);
}

OpenFolder OpenFolder::Absolute(const std::string& path, const std::string& shownPath)
{
    detail::ExpectOffWindowThread();
    return OpenDirectory(win32::WideNameIn(platform::kCurrentDir, path), shownPath);
}

void OpenFolder::MakeCurrent(const std::string& shownPath) const
{
    detail::ExpectOffWindowThread();
    // SetCurrentDirectoryW takes a path, not a handle, so the held folder has to be named first.
    const win32::WidePath path = win32::WideNameIn(DirOf(*this), ".");
    if (!path)
        ThrowFolderError(shownPath, path.error);
    if (!::SetCurrentDirectoryW(path.name.c_str()))
        ThrowFolderError(shownPath, win32::ErrnoFrom(::GetLastError()));
}

void OpenFolder::Close() noexcept
{
    // kCurrentDir is no handle of ours.
    if (handle_ != kNone && handle_ != 0)
        ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
    // Windows reuses handle values, so a second Close must not find the old one.
    handle_ = kNone;
}

platform::Dir detail::FolderHandle::Of(const OpenFolder& folder)
{
    // Only lent: the OpenFolder still closes it, and it must outlive the use of the result.
    return reinterpret_cast<platform::Dir>(folder.handle_);
}

OpenFolder detail::FolderHandle::Owning(platform::Dir dir)
{
    // The handle is not duplicated, so the caller must not close it afterwards.
    return OpenFolder(reinterpret_cast<OpenFolder::Handle>(dir));
}

}  // namespace maps
