// SPDX-License-Identifier: MIT
#include "maps/no_replace_rename.h"

#include "maps/platform.h"
#include "maps/scratch_names.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace maps {

namespace {

// Device and inode as seen through a name. Through FUSE without stable
// inode numbers the pair belongs to the name's node, which a rename carries
// along, so comparing before and after a move of that name still holds.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
};

// The entry itself, not what a link points to: a rename moves entries.
std::optional<FileId> IdOf(platform::Dir dir, const std::string& name)
{
    struct stat info {};
    if (::fstatat(dir, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return FileId{info.st_dev, info.st_ino};
}

std::string FolderOf(const std::string& name)
{
    return name.substr(0, name.rfind('/') + 1);
}

// link() errors that mean the file system has no hard links at all.
bool HasNoLinks(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS;
}

void AtSeam(const RenameSeam& seam, const char* step)
{
    if (seam)
        seam(step);
}

// An empty file created exclusively under `name`: no other file had the
// name, and while the name still leads to this empty file it is ours.
struct Claim {
    std::string name;
    FileId id;
};

std::optional<Claim> ClaimName(platform::Dir dir, const std::string& name, int& error)
{
    const int fd = ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = errno;
        return std::nullopt;
    }
    ::close(fd);
    const std::optional<FileId> id = IdOf(dir, name);
    if (!id) {
        error = errno;
        return std::nullopt;
    }
    return Claim{name, *id};
}

bool StillOurs(platform::Dir dir, const Claim& claim)
{
    struct stat info {};
    return ::fstatat(dir, claim.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) && info.st_size == 0 &&
           FileId{info.st_dev, info.st_ino} == claim.id;
}

// A claimed name in `folder` that no other program uses.
std::optional<Claim> ClaimPrivateName(platform::Dir dir, const std::string& folder, int& error)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        std::optional<Claim> claim = ClaimName(dir, folder + ScratchName(counter++), error);
        if (claim || error != EEXIST)
            return claim;
    }
    error = EEXIST;
    return std::nullopt;
}

// Moves `name`, which other programs may replace at any moment, to a private
// name of its folder; the caller then looks at what it got. Whatever was
// under `name` at that instant moves, so nothing is lost.
std::optional<std::string> MoveAside(platform::Dir dir, const std::string& name, int& error)
{
    std::optional<Claim> claim = ClaimPrivateName(dir, FolderOf(name), error);
    if (!claim)
        return std::nullopt;
    if (::renameat(dir, name.c_str(), dir, claim->name.c_str()) != 0) {
        error = errno;
        ::unlinkat(dir, claim->name.c_str(), 0);
        return std::nullopt;
    }
    return claim->name;
}

RenameResult RemoveIfStill(platform::Dir dir, const std::string& name, const FileId& id, const RenameSeam& seam = {});

// Moves a private name, which no other program touches, to `to` without
// replacing anything, by whatever the file system offers. Where it offers
// only placeholders and the last step fails, the placeholder is removed
// when `tidy` is set.
RenameResult MovePrivateName(platform::Dir dir, const std::string& from, const std::string& to, bool tidy = true)
{
    if (::renameat2(dir, from.c_str(), dir, to.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    if (errno != EINVAL && errno != ENOSYS)
        return RenameFailure(errno);
    if (::linkat(dir, from.c_str(), dir, to.c_str(), 0) == 0) {
        ::unlinkat(dir, from.c_str(), 0);
        return {};
    }
    if (!HasNoLinks(errno))
        return RenameFailure(errno);
    int error = 0;
    const std::optional<Claim> claim = ClaimName(dir, to, error);
    if (!claim)
        return RenameFailure(error);
    if (!StillOurs(dir, *claim))
        return RenameFailure(EEXIST);
    if (::renameat(dir, from.c_str(), dir, to.c_str()) == 0)
        return {};
    error = errno;
    if (tidy)
        RemoveIfStill(dir, to, claim->id);
    return RenameFailure(error);
}

// Removes `name` only if it still leads to `id`; anything else found there
// is put back.
RenameResult RemoveIfStill(platform::Dir dir, const std::string& name, const FileId& id, const RenameSeam& seam)
{
    AtSeam(seam, "removing");
    int error = 0;
    const std::optional<std::string> aside = MoveAside(dir, name, error);
    if (!aside)
        return RenameFailure(error == ENOENT ? 0 : error);
    if (IdOf(dir, *aside) == id) {
        ::unlinkat(dir, aside->c_str(), 0);
        return {};
    }
    RenameResult back = MovePrivateName(dir, *aside, name, false);
    if (back.error != 0)
        back.leftAt = *aside;
    return back;
}

}  // namespace

RenameResult RenameNoReplaceAt(platform::Dir dir, const std::string& from, const std::string& to, const RenameSeam& seam)
{
    if (::renameat2(dir, from.c_str(), dir, to.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    // EINVAL: the file system does not take the flag; ENOSYS: the kernel has no renameat2.
    if (errno != EINVAL && errno != ENOSYS)
        return RenameFailure(errno);
    return RenameByLinkAt(dir, from, to, seam);
}

RenameResult RenameByLinkAt(platform::Dir dir, const std::string& from, const std::string& to, const RenameSeam& seam)
{
    if (::linkat(dir, from.c_str(), dir, to.c_str(), 0) != 0)
        return HasNoLinks(errno) ? RenameOntoClaimAt(dir, from, to, seam) : RenameFailure(errno);
    const std::optional<FileId> linked = IdOf(dir, to);
    if (!linked)
        return RenameFailure(errno);
    AtSeam(seam, "linked");

    int error = 0;
    const std::optional<std::string> aside = MoveAside(dir, from, error);
    if (!aside) {
        // Gone already: another program moved it, and the file lives on under `to`.
        if (error == ENOENT)
            return {};
        RemoveIfStill(dir, to, *linked, seam);
        return RenameFailure(error);
    }
    if (IdOf(dir, *aside) == *linked) {
        // A save under the new name meanwhile replaced our link: the old
        // name then holds the only copy and goes back.
        if (IdOf(dir, to) == *linked) {
            ::unlinkat(dir, aside->c_str(), 0);
            return {};
        }
        RenameResult taken = MovePrivateName(dir, *aside, from);
        if (taken.error != 0)
            taken.leftAt = *aside;
        taken.error = EEXIST;
        return taken;
    }
    // A save replaced the file after it was linked: its new file takes the
    // old name again, and the link to the version it replaced goes.
    RenameResult result;
    result.replacedMeanwhile = true;
    if (MovePrivateName(dir, *aside, from).error != 0)
        result.leftAt = *aside;
    RemoveIfStill(dir, to, *linked, seam);
    return result;
}

TakeBackResult TakeBackIfStill(platform::Dir dir, const std::string& current, const std::string& back,
                               const IsStillOurs& stillOurs)
{
    TakeBackResult result;
    const std::optional<std::string> aside = MoveAside(dir, current, result.error);
    if (!aside)
        return result;
    if (stillOurs(dir, *aside)) {
        if (back.empty()) {
            result.error = ::unlinkat(dir, aside->c_str(), 0) == 0 ? 0 : errno;
            return result;
        }
        const RenameResult moved = MovePrivateName(dir, *aside, back, false);
        if (moved.error == 0)
            return result;
        result.error = moved.error;
    } else {
        result.changed = true;
    }
    if (MovePrivateName(dir, *aside, current, false).error != 0)
        result.leftAt = *aside;
    return result;
}

RenameResult RenameOntoClaimAt(platform::Dir dir, const std::string& from, const std::string& to, const RenameSeam& seam)
{
    int error = 0;
    const std::optional<Claim> claim = ClaimName(dir, to, error);
    if (!claim)
        return RenameFailure(error);
    AtSeam(seam, "claimed");
    // Another program's file under the new name now is theirs to keep.
    if (!StillOurs(dir, *claim))
        return RenameFailure(EEXIST);
    if (::renameat(dir, from.c_str(), dir, to.c_str()) == 0)
        return {};
    error = errno;
    RemoveIfStill(dir, to, claim->id, seam);
    return RenameFailure(error);
}

}  // namespace maps
