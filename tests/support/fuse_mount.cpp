// SPDX-License-Identifier: MIT
#include "fuse_mount.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "commands.h"

namespace test_support {

namespace {

namespace fs = std::filesystem;

// Image size: the smallest that every mkfs here accepts, sparse on disk.
constexpr std::uintmax_t kImageBytes = 16 * 1024 * 1024;

// Creates the file, grows it to the image size and runs the given mkfs on it. The result is empty
// on success, so callers can store it straight into skipReason_.
std::string MakeImage(const fs::path& image, const std::vector<std::string>& mkfs)
{
    { std::ofstream create(image); }
    fs::resize_file(image, kImageBytes);
    const CommandResult made = RunCommand(mkfs);
    return made.status == 0 ? std::string() : Failure(mkfs, made);
}

}  // namespace

bool IsMountPoint(const std::filesystem::path& folder)
{
    // Inside a mounted folder ".." leads out to the parent file system, whose device number
    // differs. If either stat fails the answer is false.
    struct stat inner {};
    struct stat outer {};
    return ::stat(folder.c_str(), &inner) == 0 && ::stat((folder / "..").c_str(), &outer) == 0 &&
           inner.st_dev != outer.st_dev;
}

std::string FuseUnusableReason()
{
    // Opening the device, rather than checking that it exists, also finds missing permissions or a
    // missing driver.
    const int fuse = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (fuse < 0)
        return std::string("/dev/fuse is not usable: ") + std::strerror(errno);
    ::close(fuse);
    return {};
}

const char* FuseKindName(FuseKind kind)
{
    switch (kind) {
    case FuseKind::Bindfs: return "bindfs";
    case FuseKind::Fat: return "fusefat";
    case FuseKind::Exfat: return "exfat";
    case FuseKind::Ntfs: return "ntfs3g";
    }
    return "?";
}

// Each stage leaves its reason in skipReason_, and a reason ends the construction, so mounted_ is
// true only while skipReason_ is empty. The initializers use folder_, which must therefore stay
// declared before mountPoint_ and source_.
FuseMount::FuseMount(FuseKind kind, const std::filesystem::path& bindfsSource)
    : mountPoint_(folder_.MakeSubfolder("mnt")), source_(bindfsSource.empty() ? folder_.path() / "source" : bindfsSource)
{
    skipReason_ = FuseUnusableReason();
    if (!skipReason_.empty())
        return;
    Mount(kind);
    if (!skipReason_.empty())
        return;
    // The daemon goes into the background once the mount is in place; wait
    // a little in case it reports before the kernel shows it.
    for (int wait = 0; wait < 100 && !IsMountPoint(mountPoint_); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Asked again because the loop ends either at the mount or after 100 waits of 20 ms, about two
    // seconds.
    mounted_ = IsMountPoint(mountPoint_);
    if (!mounted_)
        skipReason_ = std::string(FuseKindName(kind)) + " reported success but nothing is mounted";
}

// Each case prepares what is to be mounted and picks the mount command; the shared end runs it.
// Failures are left in skipReason_ for the constructor to check.
void FuseMount::Mount(FuseKind kind)
{
    const fs::path image = folder_.path() / "image";
    std::vector<std::string> mount;
    switch (kind) {
    case FuseKind::Bindfs:
        fs::create_directories(source_);
        mount = {"bindfs", source_.string(), mountPoint_.string()};
        break;
    case FuseKind::Fat:
        // The command on the next line is filled in even if the image failed; the check after the
        // switch keeps it from running.
        skipReason_ = MakeImage(image, {"mkfs.fat", "-F", "16", image.string()});
        mount = {"fusefat", "-o", "rw+", image.string(), mountPoint_.string()};
        break;
    case FuseKind::Ntfs:
        skipReason_ = MakeImage(image, {"mkntfs", "-F", "-Q", "-q", image.string()});
        mount = {"ntfs-3g", image.string(), mountPoint_.string()};
        break;
    case FuseKind::Exfat: {
        skipReason_ = MakeImage(image, {"mkfs.exfat", image.string()});
        // Returns before losetup, so that no loop device is taken for an image that could not be
        // made.
        if (!skipReason_.empty())
            return;
        // exfat-fuse mounts block devices only.
        const std::vector<std::string> attach{"losetup", "--find", "--show", image.string()};
        const CommandResult loop = RunCommand(attach);
        if (loop.status != 0) {
            skipReason_ = "no loop device for the exFAT image: " + Failure(attach, loop);
            return;
        }
        // losetup prints the device name and a line feed: "/dev/loop0\n" becomes "/dev/loop0".
        // Kept in the member so that the destructor can detach it even when the mount then fails.
        loopDevice_ = loop.output.substr(0, loop.output.find('\n'));
        mount = {"mount.exfat-fuse", loopDevice_, mountPoint_.string()};
        break;
    }
    }
    if (!skipReason_.empty())
        return;
    const CommandResult mounted = RunCommand(mount);
    if (mounted.status != 0)
        skipReason_ = Failure(mount, mounted);
}

// The body runs before the members are destroyed, so the unmounting comes before folder_ goes. The
// loop device is handled apart from mounted_, since it may be attached without a mount.
FuseMount::~FuseMount()
{
    if (mounted_) {
        // Root can use umount directly; other users go through the fusermount3 helper to release
        // their own FUSE mounts.
        const std::vector<std::string> unmount =
            ::geteuid() == 0 ? std::vector<std::string>{"umount", mountPoint_.string()}
                             : std::vector<std::string>{"fusermount3", "-u", mountPoint_.string()};
        // A daemon still finishing a request keeps the mount busy for a moment.
        for (int attempt = 0; attempt < 50 && RunCommand(unmount).status != 0; ++attempt)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Still mounted after 50 attempts: a lazy unmount takes the folder out of the tree at once
        // and finishes when its last user lets go.
        if (IsMountPoint(mountPoint_))
            RunCommand({"umount", "--lazy", mountPoint_.string()});
    }
    // Detaching a device still held by the exiting daemon marks it to be
    // freed as soon as the daemon lets go.
    if (!loopDevice_.empty())
        RunCommand({"losetup", "--detach", loopDevice_});
}

}  // namespace test_support
