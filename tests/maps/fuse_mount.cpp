// SPDX-License-Identifier: MIT
#include "fuse_mount.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace maps::testing {

namespace {

namespace fs = std::filesystem;

// Image size: the smallest that every mkfs here accepts, sparse on disk.
constexpr std::uintmax_t kImageBytes = 16 * 1024 * 1024;

// The program's full name from PATH and the sbin folders, where mkfs and
// losetup live but a user's PATH may not reach; empty when not installed.
std::string FindProgram(const std::string& name)
{
    std::string folders = "/usr/local/sbin:/usr/sbin:/sbin";
    if (const char* path = std::getenv("PATH"))
        folders = std::string(path) + ":" + folders;
    std::istringstream list(folders);
    for (std::string folder; std::getline(list, folder, ':');) {
        const std::string candidate = folder + "/" + name;
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

struct CommandResult {
    int status = -1;  // the exit status, -1 when it did not exit normally
    std::string output;
};

// Runs the command without a shell, its output and errors captured.
CommandResult Run(const std::vector<std::string>& command)
{
    CommandResult result;
    const std::string program = FindProgram(command.front());
    if (program.empty()) {
        result.output = command.front() + " is not installed";
        return result;
    }
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        result.output = std::strerror(errno);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        result.output = program + ": " + std::strerror(spawned);
        return result;
    }
    // A FUSE daemon keeps the pipe open once it goes into the background:
    // read only what the command wrote before it exited.
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        result.output.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string Describe(const std::vector<std::string>& command, const CommandResult& result)
{
    std::string text = command.front() + " failed";
    if (!result.output.empty())
        text += ": " + result.output.substr(0, result.output.find_last_not_of('\n') + 1);
    return text;
}

bool IsMountPoint(const fs::path& folder)
{
    struct stat inner {};
    struct stat outer {};
    return ::stat(folder.c_str(), &inner) == 0 && ::stat(folder.parent_path().c_str(), &outer) == 0 &&
           inner.st_dev != outer.st_dev;
}

std::string MakeImage(const fs::path& image, const std::vector<std::string>& mkfs)
{
    { std::ofstream create(image); }
    fs::resize_file(image, kImageBytes);
    const CommandResult made = Run(mkfs);
    return made.status == 0 ? std::string() : Describe(mkfs, made);
}

}  // namespace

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

FuseMount::FuseMount(FuseKind kind) : mountPoint_(folder_.path() / "mnt")
{
    fs::create_directory(mountPoint_);
    const int fuse = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (fuse < 0) {
        skipReason_ = std::string("/dev/fuse is not usable: ") + std::strerror(errno);
        return;
    }
    ::close(fuse);
    Mount(kind);
    if (!skipReason_.empty())
        return;
    // The daemon goes into the background once the mount is in place; wait
    // a little in case it reports before the kernel shows it.
    for (int wait = 0; wait < 100 && !IsMountPoint(mountPoint_); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    mounted_ = IsMountPoint(mountPoint_);
    if (!mounted_)
        skipReason_ = std::string(FuseKindName(kind)) + " reported success but nothing is mounted";
}

void FuseMount::Mount(FuseKind kind)
{
    const fs::path image = folder_.path() / "image";
    std::vector<std::string> mount;
    switch (kind) {
    case FuseKind::Bindfs:
        fs::create_directory(folder_.path() / "source");
        mount = {"bindfs", (folder_.path() / "source").string(), mountPoint_.string()};
        break;
    case FuseKind::Fat:
        skipReason_ = MakeImage(image, {"mkfs.fat", "-F", "16", image.string()});
        mount = {"fusefat", "-o", "rw+", image.string(), mountPoint_.string()};
        break;
    case FuseKind::Ntfs:
        skipReason_ = MakeImage(image, {"mkntfs", "-F", "-Q", "-q", image.string()});
        mount = {"ntfs-3g", image.string(), mountPoint_.string()};
        break;
    case FuseKind::Exfat: {
        skipReason_ = MakeImage(image, {"mkfs.exfat", image.string()});
        if (!skipReason_.empty())
            return;
        // exfat-fuse mounts block devices only.
        const std::vector<std::string> attach{"losetup", "--find", "--show", image.string()};
        const CommandResult loop = Run(attach);
        if (loop.status != 0) {
            skipReason_ = "no loop device for the exFAT image: " + Describe(attach, loop);
            return;
        }
        loopDevice_ = loop.output.substr(0, loop.output.find('\n'));
        mount = {"mount.exfat-fuse", loopDevice_, mountPoint_.string()};
        break;
    }
    }
    if (!skipReason_.empty())
        return;
    const CommandResult mounted = Run(mount);
    if (mounted.status != 0)
        skipReason_ = Describe(mount, mounted);
}

FuseMount::~FuseMount()
{
    if (mounted_) {
        const std::vector<std::string> unmount =
            ::geteuid() == 0 ? std::vector<std::string>{"umount", mountPoint_.string()}
                             : std::vector<std::string>{"fusermount3", "-u", mountPoint_.string()};
        // A daemon still finishing a request keeps the mount busy for a moment.
        for (int attempt = 0; attempt < 50 && Run(unmount).status != 0; ++attempt)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (IsMountPoint(mountPoint_))
            Run({"umount", "--lazy", mountPoint_.string()});
    }
    // Detaching a device still held by the exiting daemon marks it to be
    // freed as soon as the daemon lets go.
    if (!loopDevice_.empty())
        Run({"losetup", "--detach", loopDevice_});
}

}  // namespace maps::testing
