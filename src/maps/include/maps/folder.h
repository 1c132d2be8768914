// SPDX-License-Identifier: MIT
// A folder: listing its maps, a folder held open, the way through a path's
// folders, and whether an entry changed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace maps {

// Marks the calling thread as a window's (true) or unmarks it once (false),
// counted. In debug and sanitizer builds every call below that asks a folder
// something ends the process with a message when made on a marked thread: a
// folder that stops answering would freeze the window there. Release builds
// check nothing.
void KeepFolderCallsOffThisThread(bool keep);

// The type the directory reading gave an entry; Unknown where the file system gives none.
enum class EntryType { RegularFile, Symlink, Other, Unknown };

struct MapEntry {
    std::string fileName;                 // bytes as on disk
    EntryType type = EntryType::Unknown;
};

// A folder's map files (IsMapFileName; whatever is not a folder), sorted
// ignoring ASCII case, ties by their bytes, and its subfolders (links to
// folders included, "." and ".." not) in the order the system gives them,
// from one reading of the folder: a folder of thousands of maps costs a
// reading each time it is listed.
struct FolderListing {
    std::vector<MapEntry> maps;
    std::vector<std::string> subfolders;
};
// Throws MapError when the folder cannot be read.
FolderListing ListFolder(const std::string& folder);

// The length of a file in bytes. Throws MapError when it cannot be taken.
std::uintmax_t MapFileSize(const std::string& fileName);

// A folder on the way from the root down to a path.
struct FolderStep {
    std::string name;  // its name in the folder above; the root as it is written ("/")
    std::string path;  // the whole path to it
};

// The folders from the root down to `path`, the last being the folder itself.
// A relative path has no root to start from: it is one step, named whole
// ("." for an empty one). Empty steps ("a//b", a trailing separator) are no
// folders.
std::vector<FolderStep> FolderChain(std::string_view path);

// The path of the entry `name` of `folder`.
std::string PathBelow(std::string_view folder, std::string_view name);

// Where a way ("..", "../..", a subfolder's name) leads from a folder.
struct FolderWay {
    std::string path;
    // The way climbs to a folder with an absolute path, which is best
    // reached down from the root (OpenFolder::Absolute): a way through the
    // folder left asks that folder first, and it may be the one that does
    // not answer.
    bool fromRoot = false;
};

// Worked out from the names alone, as the user moves through the folders
// shown: ".." is a step back (none above the root), "." and empty steps are
// none, and the path ends in a separator only when it is the root.
FolderWay WayFrom(std::string_view folder, std::string_view way);

// --- Whether an entry changed ------------------------------------------------

// What tells that an entry changed: its times, size and identity (the inode
// number, on Windows the file index), links not followed. Not present when
// the entry cannot be looked up.
struct EntryStamp {
    bool present = false;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    std::uintmax_t size = 0;
    std::uintmax_t inode = 0;
    bool operator==(const EntryStamp&) const = default;
};

// May block as long as the entry's file system does.
EntryStamp StampOf(const std::string& path);

// --- The current directory, and a folder held open ---------------------------

namespace detail {
struct FolderHandle;  // the core's way to the handle
}  // namespace detail

// The current directory's path; "." when the system cannot give it (the
// folder was removed, say, or its path is too long).
std::string CurrentFolderPath();

// Makes the folder at `path` (absolute, or from the current directory) the
// current directory; false when it cannot be entered.
bool EnterFolder(const std::string& path);

// A folder held by a descriptor that opens nothing of it (O_PATH; on Windows
// a directory handle that shares reading, writing and deletion, so that the
// folder can still be renamed or removed by others). The calls
// below that take one resolve their names against it, whatever the current
// directory becomes meanwhile, so a call made on another thread reaches the
// folder it was given. Their messages name files as given, as the forms
// without a folder do; shownPath is how a message names the folder itself.
class OpenFolder {
public:
    // The current directory. Throws MapError naming shownPath.
    static OpenFolder Current(const std::string& shownPath);

    // The folder `relativePath` leads to from this one ("..", "../..", a
    // subfolder's name), taken a step at a time so that no path has to fit
    // in PATH_MAX. Throws MapError naming shownPath.
    OpenFolder Open(const std::string& relativePath, const std::string& shownPath) const;

    // The folder at an absolute path ("C:\maps", "\\server\share\maps" on
    // Windows), taken a step at a time from the root: no folder below the
    // path's own steps is asked anything, so a folder above one that does
    // not answer can be reached. Throws MapError naming shownPath.
    static OpenFolder Absolute(const std::string& path, const std::string& shownPath);

    // Makes it the process's current directory. Throws MapError naming shownPath.
    void MakeCurrent(const std::string& shownPath) const;

    OpenFolder(OpenFolder&& other) noexcept;
    OpenFolder& operator=(OpenFolder&& other) noexcept;
    ~OpenFolder();

private:
    friend struct detail::FolderHandle;
    // A descriptor on POSIX, a HANDLE on Windows.
    using Handle = std::intptr_t;
    static constexpr Handle kNone = -1;
    explicit OpenFolder(Handle handle) : handle_(handle) {}
    // This folder moved along the path's steps.
    OpenFolder Walk(const std::string& relativePath, const std::string& shownPath) &&;
    void Close() noexcept;
    Handle handle_ = kNone;
};

// Calls `entryRead` after each entry, so that a caller can tell a long
// listing over a slow share from one that stalls.
FolderListing ListFolder(const OpenFolder& folder, const std::string& shownPath,
                         const std::function<void()>& entryRead = {});
std::uintmax_t MapFileSize(const OpenFolder& folder, const std::string& fileName);
// Where the entry `name` of the folder leads when it is a symbolic link, as
// the link says it (relative to the folder, or absolute); empty when it is
// none. Asks the folder's file system alone, never the target's.
std::optional<std::string> LinkTarget(const OpenFolder& folder, const std::string& name);
// StampOf the entry `name` of the folder, or of the folder itself when empty.
EntryStamp StampOf(const OpenFolder& folder, const std::string& name);

}  // namespace maps
