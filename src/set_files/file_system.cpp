// SPDX-License-Identifier: MIT
#include "set_files/file_system.h"

#include "maps/maps.h"
#include "maps/system.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace set_files {

#ifdef _WIN32

namespace {

// Empty for bytes no Windows name gives; the call then fails on the empty name.
std::wstring Wide(const std::string& name)
{
    const auto wide = maps::Utf16FromUtf8(name);
    return wide ? std::wstring(wide->begin(), wide->end()) : std::wstring();
}

}  // namespace

bool SyncToDisk(std::FILE* file)
{
    // Only what has reached the descriptor is committed, so the caller must flush the stream's own
    // buffer first.
    return ::_commit(::_fileno(file)) == 0;
}

std::FILE* OpenFile(const std::string& name, const char* mode)
{
    // The mode is widened character by character, which suffices for ASCII modes such as "rb".
    return ::_wfopen(Wide(name).c_str(), std::wstring(mode, mode + std::char_traits<char>::length(mode)).c_str());
}

std::FILE* CreateNewFile(const std::string& name)
{
    // _O_EXCL with _O_CREAT makes the call fail when the name exists, and _O_BINARY keeps line
    // feeds from becoming CRLF.
    const int fd = ::_wopen(Wide(name).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0)
        return nullptr;
    // From here the stream owns the descriptor and fclose closes it; only when no stream could be
    // made is it closed by hand.
    std::FILE* file = ::_fdopen(fd, "wb");
    if (!file)
        ::_close(fd);
    return file;
}

bool SetMode(std::FILE*, unsigned)
{
    return true;
}

// Windows gives no FIFOs or device nodes to name, and its links are not
// followed by this program: the name itself is the file.
SaveTarget FindSaveTarget(const std::string& name)
{
    SaveTarget target;
    target.path = name;
    std::error_code error;
    const auto status = std::filesystem::symlink_status(maps::PathOf(name), error);
    if (std::filesystem::is_directory(status))
        target.refusal = "it is a folder";
    else if (std::filesystem::exists(status))
        target.kind = SaveTarget::Kind::Regular;
    return target;
}

bool IsTerminal(const SaveTarget&)
{
    return false;
}

int WriteAndClose(SaveTarget& target, const std::string&)
{
    // FindSaveTarget above never yields a stream, so there is nothing to write to and the call
    // reports an error.
    CloseStream(target);
    return EINVAL;
}

void CloseStream(SaveTarget& target)
{
    target.stream = -1;
}

int RenameReplacing(const std::string& from, const std::string& to)
{
    // Without MOVEFILE_COPY_ALLOWED a move to another volume fails instead of turning into a copy;
    // write-through returns only once the move is on the disk.
    if (::MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    return maps::LastSystemError();
}

#else

bool SyncToDisk(std::FILE* file)
{
    // fsync does not see bytes still in the stream's buffer, so the caller must call fflush first.
    return ::fsync(::fileno(file)) == 0;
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

bool SetMode(std::FILE* file, unsigned mode)
{
    // Set through the open file, so a rename of its name meanwhile does not matter, and the umask
    // does not apply as it would at creation.
    return ::fchmod(::fileno(file), static_cast<mode_t>(mode)) == 0;
}

int RenameReplacing(const std::string& from, const std::string& to)
{
    // rename replaces an existing file in one step, so others see either the old file or the new
    // one. Both names must be on the same file system, else it fails with EXDEV.
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

namespace {

// The kernel's rule for following a link (fs.protected_symlinks).
bool MayFollow(const std::filesystem::path& link, const struct stat& linkStatus)
{
    if (linkStatus.st_uid == ::geteuid())
        return true;
    // A bare name such as "out.mps" has an empty parent, which stat would reject; its folder is
    // the current one.
    const std::filesystem::path folder = link.parent_path().empty() ? "." : link.parent_path();
    struct stat folderStatus {};
    // A folder that cannot be examined counts as a refusal to follow.
    if (::stat(folder.c_str(), &folderStatus) != 0)
        return false;
    // Both bits are needed, as in a /tmp of mode 1777. There a link is followed only if it belongs
    // to the user or to the folder's owner.
    const bool shared = (folderStatus.st_mode & S_ISVTX) && (folderStatus.st_mode & S_IWOTH);
    return !shared || folderStatus.st_uid == linkStatus.st_uid;
}

const char* KindRefused(mode_t mode)
{
    if (S_ISDIR(mode))
        return "it is a folder";
    if (S_ISSOCK(mode))
        return "it is a socket";
    if (S_ISBLK(mode))
        return "it is a block device";
    return "it is neither a file, a FIFO nor a character device";
}

}  // namespace

// Walks the links by hand to find the final path, then asks stat about the name as a whole, and
// compares the two. A regular file or a name not yet there comes back as a path, a FIFO or
// character device as an open descriptor, and whatever else with a refusal.
SaveTarget FindSaveTarget(const std::string& name)
{
    constexpr int kMaxLinks = 40;  // as the kernel's own limit
    SaveTarget target;
    // Link by link, for the rule and for the file finally written; a link
    // of /proc (/dev/stdout leads to "pipe:[...]") names no path, and the
    // walk stops at it.
    std::filesystem::path path = name;
    bool walkStopped = false;
    // `links` counts the links already followed: 40 are followed, and a 41st ends in ELOOP.
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            if (errno != ENOENT) {
                target.refusal = maps::ErrorText(errno);
                return target;
            }
            // With no link followed the name is simply absent. After one, the link either dangles
            // or is one of /proc, and only the stat below tells them apart: it fails for the first
            // and succeeds for the second.
            walkStopped = links > 0;
            break;
        }
        if (!S_ISLNK(status.st_mode))
            break;
        if (links == kMaxLinks) {
            target.refusal = maps::ErrorText(ELOOP);
            return target;
        }
        if (!MayFollow(path, status)) {
            target.refusal = "it is a link in a shared sticky folder, owned by another user, and such a link is "
                             "not followed";
            return target;
        }
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(path, error);
        if (error) {
            target.refusal = error.message();
            return target;
        }
        // A relative target counts from the link's own folder: "/a/link" leading to "b/c" gives
        // "/a/b/c".
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0) {
        // Nothing there yet, or a link to nothing: the file is made where the links lead.
        if (errno == ENOENT)
            target.path = path.string();
        else
            target.refusal = maps::ErrorText(errno);
        return target;
    }
    // After a stopped walk `path` names nothing, so the name as given is kept, which the kernel
    // can still follow.
    target.path = walkStopped ? name : path.string();
    // A regular file reached by a stopped walk, such as a deleted one still open behind
    // /dev/stdout, has no path to save to and falls through to the refusal.
    if (S_ISREG(status.st_mode) && !walkStopped) {
        target.kind = SaveTarget::Kind::Regular;
        // Drops the file type and keeps the permission, setuid, setgid and sticky bits: 0100644
        // becomes 0644.
        target.mode = status.st_mode & 07777;
        return target;
    }
    if (!S_ISFIFO(status.st_mode) && !S_ISCHR(status.st_mode)) {
        target.refusal = S_ISREG(status.st_mode) ? "it leads to a file that has no name in a folder"
                                                 : KindRefused(status.st_mode);
        return target;
    }
    // Opened without creating anything, and taken only when it still is
    // what it was.
    const int stream = ::open(name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (stream < 0) {
        target.refusal = maps::ErrorText(errno);
        return target;
    }
    struct stat opened {};
    if (::fstat(stream, &opened) != 0 || !(S_ISFIFO(opened.st_mode) || S_ISCHR(opened.st_mode))) {
        ::close(stream);
        target.refusal = "it changed while it was being opened";
        return target;
    }
    target.kind = SaveTarget::Kind::Stream;
    // The descriptor stays open in the target; WriteAndClose or CloseStream must end it.
    target.stream = stream;
    return target;
}

bool IsTerminal(const SaveTarget& target)
{
    return target.stream >= 0 && ::isatty(target.stream) != 0;
}

int WriteAndClose(SaveTarget& target, const std::string& text)
{
    int error = 0;
    const char* data = text.data();
    std::size_t left = text.size();
    while (error == 0 && left > 0) {
        // A pipe or terminal may take only part: if 4 of 10 bytes go out, the next turn starts at
        // the fifth with 6 left.
        const ssize_t written = ::write(target.stream, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        // A write of zero bytes sets no errno, so it becomes EIO; otherwise the loop could spin
        // forever.
        if (written <= 0)
            error = written < 0 ? errno : EIO;
        else
            data += written, left -= static_cast<std::size_t>(written);
    }
    // Closed after a failed write too, and the field is reset so that a later CloseStream does not
    // close a number that may since belong to another file.
    const int closed = ::close(target.stream);
    target.stream = -1;
    // The first write error wins; a failure of close counts only when every byte was written.
    return error != 0 ? error : closed != 0 ? errno : 0;
}

void CloseStream(SaveTarget& target)
{
    // The check makes this harmless on a target without a stream, and on a second call.
    if (target.stream >= 0)
        ::close(target.stream);
    target.stream = -1;
}

#endif

}  // namespace set_files
