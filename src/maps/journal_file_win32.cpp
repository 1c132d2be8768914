// SPDX-License-Identifier: MIT
#include "maps/journal_file.h"
#include "maps/win32.h"
#include "maps/win32_dir.h"

#include <cerrno>
#include <vector>

namespace maps::platform {

namespace {

// Windows locks bytes against reads and writes of other handles as well:
// the lock is taken far past the content, so that a reader of the journal
// (check) is not refused while its writer runs.
constexpr DWORD kLockOffsetHigh = 0x40000000;

// Locks one byte at offset 0x40000000 * 2^32, which is 2^62; a lock may lie past the end of a file
// and does not make it grow. A lock held elsewhere gives false at once, with the reason in
// GetLastError.
bool Lock(HANDLE file)
{
    OVERLAPPED at{};
    at.OffsetHigh = kLockOffsetHigh;
    return ::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

// The range must be exactly the one Lock took, or the system refuses to release it.
void Unlock(HANDLE file)
{
    OVERLAPPED at{};
    at.OffsetHigh = kLockOffsetHigh;
    ::UnlockFileEx(file, 0, 1, 0, &at);
}

bool IsBusy(DWORD error)
{
    return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING;
}

// Opens without locking. `file` is the caller's to close when the outcome is Taken; NotOurs leaves
// `error` as it was.
LockedFile::Outcome Opened(Dir dir, const std::string& name, bool create, HANDLE& file, int& error)
{
    const win32::WidePath wide = win32::WideNameIn(dir, name);
    if (!wide) {
        error = wide.error;
        return LockedFile::Outcome::Failed;
    }
    if (win32::NamesDevice(wide.name))
        return LockedFile::Outcome::NotOurs;
    // Looked up before opening and used twice: to turn away folders, links and devices, and below
    // to read access denied as Busy when the name was there. A failed lookup does not end the
    // call, since with `create` the file need not exist yet.
    const DWORD attributes = ::GetFileAttributesW(wide.name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)))
        return LockedFile::Outcome::NotOurs;
    // DELETE: the writer marks its journal for removal through the handle it holds locked.
    file = ::CreateFileW(wide.name.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, create ? OPEN_ALWAYS : OPEN_EXISTING,
                         FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD code = ::GetLastError();
        error = win32::ErrnoFrom(code);
        // A journal being removed refuses to open until its writer closes it.
        if (code == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES)
            return LockedFile::Outcome::Busy;
        return error == ENOENT ? LockedFile::Outcome::Missing : LockedFile::Outcome::Failed;
    }
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        ::CloseHandle(file);
        file = INVALID_HANDLE_VALUE;
        return LockedFile::Outcome::NotOurs;
    }
    return LockedFile::Outcome::Taken;
}

// True once the removal mark is set, as RemoveAndClose does; a query that fails counts as not
// marked.
bool DeletePending(HANDLE file)
{
    FILE_STANDARD_INFO info{};
    return ::GetFileInformationByHandleEx(file, FileStandardInfo, &info, sizeof info) && info.DeletePending;
}

std::optional<WIN32_FILE_ATTRIBUTE_DATA> AttributesOf(Dir dir, const std::string& name)
{
    const win32::WidePath wide = win32::WideNameIn(dir, name);
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!wide || !::GetFileAttributesExW(wide.name.c_str(), GetFileExInfoStandard, &data))
        return std::nullopt;
    return data;
}

}  // namespace

std::optional<FileMark> MarkOf(Dir dir, const std::string& name)
{
    const auto data = AttributesOf(dir, name);
    if (!data || (data->dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)))
        return std::nullopt;
    const std::uintmax_t size = (std::uintmax_t{data->nFileSizeHigh} << 32) | data->nFileSizeLow;
    // Ticks of 100 ns since 1601, counted from 1970 so that nanoseconds fit.
    constexpr std::int64_t kTicksTo1970 = 116444736000000000;
    const std::int64_t ticks = static_cast<std::int64_t>((std::uint64_t{data->ftLastWriteTime.dwHighDateTime} << 32) |
                                                         data->ftLastWriteTime.dwLowDateTime);
    // A file written one second into 1970 has 10,000,000 ticks more than kTicksTo1970, which gives
    // 1,000,000,000 ns; earlier times come out negative.
    return FileMark{size, (ticks - kTicksTo1970) * 100};
}

std::optional<FileIdentity> IdentityOf(Dir dir, const std::string& name)
{
    const win32::WidePath wide = win32::WideNameIn(dir, name);
    if (!wide || win32::NamesDevice(wide.name))
        return std::nullopt;
    // Access 0 reads no content but is enough to query the file. FILE_FLAG_BACKUP_SEMANTICS lets a
    // folder open, and FILE_FLAG_OPEN_REPARSE_POINT opens a link itself, not its target.
    const win32::Handle file(::CreateFileW(wide.name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                           nullptr, OPEN_EXISTING,
                                           FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.valid() || !::GetFileInformationByHandle(file.get(), &info))
        return std::nullopt;
    return FileIdentity{info.dwVolumeSerialNumber, (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

int SyncFolder(Dir, const std::string&)
{
    // Windows puts a folder's entries on the disk with the files themselves;
    // a folder cannot be opened for flushing.
    return 0;
}

int RemoveEntry(Dir dir, const std::string& name)
{
    const win32::WidePath wide = win32::WideNameIn(dir, name);
    if (!wide)
        return wide.error;
    return ::DeleteFileW(wide.name.c_str()) ? 0 : win32::ErrnoFrom(::GetLastError());
}

std::string HostName()
{
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    // On success `size` has become the length without the closing zero, so the string is cut
    // exactly there.
    return ::GetComputerNameW(name, &size) ? win32::Utf8Name(std::wstring(name, size)) : std::string();
}

std::string BootId()
{
    // The moment the system started, to the minute: the same for every
    // process of one boot.
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    const std::uint64_t ticks = (std::uint64_t{now.dwHighDateTime} << 32) | now.dwLowDateTime;
    // Both sides are whole seconds: 100 ns ticks over 10,000,000, and milliseconds of uptime over
    // 1000. Second 10,000 with 400 seconds of uptime gives 9,600, and so the text "160".
    const std::uint64_t started = ticks / 10'000'000 - ::GetTickCount64() / 1000;
    return std::to_string(started / 60);
}

bool OwnedByUserOrFolderOwner(Dir, const std::string&, const std::string&)
{
    // A folder's files on Windows are the user's to change by its access
    // lists; no owner is compared.
    return true;
}

LockedFile::~LockedFile()
{
    Close();
}

// Opens, locks, then looks for the removal mark. Looked for before locking, the mark could still
// be set afterwards by the writer holding the lock. There is one try: where the POSIX side opens
// the name again, this one answers Busy.
LockedFile::Outcome LockedFile::Take(Dir dir, const std::string& name, bool create, int& error)
{
    Close();
    HANDLE file = INVALID_HANDLE_VALUE;
    const Outcome opened = Opened(dir, name, create, file, error);
    if (opened != Outcome::Taken)
        return opened;
    if (!Lock(file)) {
        // Read before CloseHandle, which may change the thread's last error.
        const DWORD code = ::GetLastError();
        ::CloseHandle(file);
        error = win32::ErrnoFrom(code);
        return IsBusy(code) ? Outcome::Busy : Outcome::Failed;
    }
    // A writer that ends marks its journal for removal before it lets go of
    // the lock; one so marked was taken too late.
    if (DeletePending(file)) {
        Unlock(file);
        ::CloseHandle(file);
        error = EAGAIN;
        return Outcome::Busy;
    }
    // From here Close or the destructor lets the handle go. Null stands for nothing held, so
    // INVALID_HANDLE_VALUE must not be stored here.
    handle_ = file;
    return Outcome::Taken;
}

LockedFile::Outcome LockedFile::Test(Dir dir, const std::string& name, int& error)
{
    // The lock is really taken for a moment, then let go by the destructor of `probe`; the outcome
    // and `error` are Take's own.
    LockedFile probe;
    const Outcome outcome = probe.Take(dir, name, false, error);
    return outcome;
}

bool LockedFile::held() const
{
    return handle_ != nullptr;
}

std::uintmax_t LockedFile::Size() const
{
    LARGE_INTEGER size{};
    return ::GetFileSizeEx(static_cast<HANDLE>(handle_), &size) ? static_cast<std::uintmax_t>(size.QuadPart) : 0;
}

int LockedFile::ReadAll(std::string& content) const
{
    content.assign(Size(), '\0');
    std::size_t done = 0;
    while (done < content.size()) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(done);
        // The offset goes in as two 32-bit halves: with 5 GiB done, Offset is 1 GiB and OffsetHigh
        // is 1.
        at.OffsetHigh = static_cast<DWORD>(std::uint64_t{done} >> 32);
        DWORD got = 0;
        // ReadFile counts in a DWORD, so at most 1 MiB is asked for at a time: 2.5 MiB take three
        // calls when each is filled.
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(content.size() - done, 1 << 20));
        if (!::ReadFile(static_cast<HANDLE>(handle_), content.data() + done, wanted, &got, &at))
            return win32::ErrnoFrom(::GetLastError());
        if (got == 0)
            break;
        done += got;
    }
    content.resize(done);
    return 0;
}

int LockedFile::Rewrite(const std::string& content)
{
    const HANDLE file = static_cast<HANDLE>(handle_);
    LARGE_INTEGER start{};
    // SetEndOfFile cuts at the file pointer, which ReadAll may have moved, so the rewind comes
    // first; the writes below then go on from 0.
    if (!::SetFilePointerEx(file, start, nullptr, FILE_BEGIN) || !::SetEndOfFile(file))
        return win32::ErrnoFrom(::GetLastError());
    std::size_t done = 0;
    while (done < content.size()) {
        DWORD put = 0;
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(content.size() - done, 1 << 20));
        if (!::WriteFile(file, content.data() + done, wanted, &put, nullptr))
            return win32::ErrnoFrom(::GetLastError());
        done += put;
    }
    return ::FlushFileBuffers(file) ? 0 : win32::ErrnoFrom(::GetLastError());
}

// Marks the file through the locked handle, not by name, so the file that goes is the one held.
// The mark is set before Close unlocks, which Take's DeletePending check counts on.
int LockedFile::RemoveAndClose(Dir, const std::string&)
{
    FILE_DISPOSITION_INFO remove{};
    remove.DeleteFile = TRUE;
    const int error = ::SetFileInformationByHandle(static_cast<HANDLE>(handle_), FileDispositionInfo, &remove, sizeof remove)
                          ? 0
                          : win32::ErrnoFrom(::GetLastError());
    Close();
    return error;
}

void LockedFile::Close()
{
    if (!handle_)
        return;
    // Unlocked explicitly because Windows may release a closed handle's locks only some time
    // later, and another Take would meet Busy until then.
    Unlock(static_cast<HANDLE>(handle_));
    ::CloseHandle(static_cast<HANDLE>(handle_));
    handle_ = nullptr;
}

}  // namespace maps::platform
