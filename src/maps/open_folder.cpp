// SPDX-License-Identifier: MIT
#include "maps/maps.h"
#include "maps/open_folder.h"
#include "maps/platform.h"
#include "maps/window_thread.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace maps {

namespace {

// O_PATH needs no read permission on the folder and still gives a descriptor that openat,
// readlinkat and fchdir accept as a base. O_DIRECTORY makes a plain file fail with ENOTDIR at the
// open.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

// The error comes in by value because building the message may itself change errno.
[[noreturn]] void ThrowFolderError(const std::string& shownPath, int error)
{
    const std::string reason = platform::ErrorText(error);
    throw MapError(MapFailure::ListFolder, "Cannot list the maps of the folder \"" + shownPath + "\": " + reason + ".",
                   shownPath, reason);
}

}  // namespace

std::string CurrentFolderPath()
{
    std::error_code unknown;
    std::string path = std::filesystem::current_path(unknown).string();
    return unknown ? std::string(".") : path;
}

// The current directory belongs to the whole process, so this moves every thread's relative paths.
bool EnterFolder(const std::string& path)
{
    detail::ExpectOffWindowThread();
    return ::chdir(path.c_str()) == 0;
}

std::optional<std::string> LinkTarget(const OpenFolder& folder, const std::string& name)
{
    detail::ExpectOffWindowThread();
    std::string target(256, '\0');
    for (;;) {
        const ssize_t length = ::readlinkat(DirOf(folder), name.c_str(), target.data(), target.size());
        if (length < 0)
            return std::nullopt;
        // readlinkat adds no terminator and does not report a cut, so a full buffer may hold only
        // part of the target. A target of exactly 256 bytes fills the first buffer and is read
        // again with 512.
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

OpenFolder OpenFolder::Current(const std::string& shownPath)
{
    detail::ExpectOffWindowThread();
    const int fd = ::open(".", kFolderFlags);
    if (fd < 0)
        ThrowFolderError(shownPath, errno);
    return OpenFolder(fd);
}

OpenFolder OpenFolder::Open(const std::string& relativePath, const std::string& shownPath) const
{
    detail::ExpectOffWindowThread();
    // Walk uses up the folder it is called on, so it gets a duplicate and this handle stays open.
    OpenFolder folder(::fcntl(DirOf(*this), F_DUPFD_CLOEXEC, 0));
    if (folder.handle_ < 0)
        ThrowFolderError(shownPath, errno);
    return std::move(folder).Walk(relativePath, shownPath);
}

OpenFolder OpenFolder::Absolute(const std::string& path, const std::string& shownPath)
{
    detail::ExpectOffWindowThread();
    // Walk skips the empty piece before the leading slash, so the path resolves from here,
    // whatever the current directory is.
    OpenFolder root(::open("/", kFolderFlags));
    if (root.handle_ < 0)
        ThrowFolderError(shownPath, errno);
    return std::move(root).Walk(path, shownPath);
}

OpenFolder OpenFolder::Walk(const std::string& relativePath, const std::string& shownPath) &&
{
    // Taking the handle out of the source leaves a single owner to close it.
    OpenFolder folder(std::exchange(handle_, kNone));
    std::size_t start = 0;
    while (start <= relativePath.size()) {
        // "a//b/" gives the steps "a" and "b"; the empty pieces open nothing. An empty path
        // returns the starting folder.
        const std::size_t end = std::min(relativePath.find('/', start), relativePath.size());
        if (end > start) {
            const std::string step = relativePath.substr(start, end - start);
            OpenFolder next(::openat(DirOf(folder), step.c_str(), kFolderFlags));
            if (next.handle_ < 0)
                ThrowFolderError(shownPath, errno);
            folder = std::move(next);
        }
        start = end + 1;
    }
    return folder;
}

void OpenFolder::MakeCurrent(const std::string& shownPath) const
{
    detail::ExpectOffWindowThread();
    if (::fchdir(DirOf(*this)) != 0)
        ThrowFolderError(shownPath, errno);
}

void OpenFolder::Close() noexcept
{
    // kCurrentDir is no descriptor of ours.
    if (handle_ >= 0)
        ::close(static_cast<int>(handle_));
    // The system may give the same number to another file, so it must not be closed twice.
    handle_ = kNone;
}

platform::Dir detail::FolderHandle::Of(const OpenFolder& folder)
{
    return static_cast<platform::Dir>(folder.handle_);
}

OpenFolder detail::FolderHandle::Owning(platform::Dir dir)
{
    return OpenFolder(dir);
}

}  // namespace maps
